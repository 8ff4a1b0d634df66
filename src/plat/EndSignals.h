#pragma once
#include <QObject>

class QSocketNotifier;

// The signals that ask a process to end (SIGTERM: a logout or a shutdown; SIGINT: Ctrl+C in
// the shell that started it; SIGHUP: that shell closed), turned into a Qt signal on the UI
// thread, so that the app can quit as its own quit does. The handler only writes the signal's
// number into a pipe, which a socket notifier reads. One object at a time holds the handlers;
// its end gives the ones before back.
class EndSignals : public QObject {
    Q_OBJECT
public:
    explicit EndSignals(QObject* parent = nullptr);
    ~EndSignals() override;
    bool listening() const { return notifier != nullptr; }

signals:
    void received(int signal);

private:
    void onReadable();
    QSocketNotifier* notifier = nullptr;
};
