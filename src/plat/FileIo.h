#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>

// File work that runs off the UI thread, its end reported back on the UI thread.
class FileIo {
public:
    // Writes the bytes whole or not at all (creating folders on the way), then calls done with
    // the outcome on the UI thread, unless ctx has gone meanwhile; a failure is traced as
    // "Save ERR! ".
    static void writeAsync(const QString& absPath, const QByteArray& bytes, QObject* ctx,
                           std::function<void(bool ok)> done);
    // Starts deleting a folder with all it holds; nothing reports the end.
    static void removeTreeAsync(const QString& absPath);
    // Waits until every background file job started so far has ended (tests, shutdown).
    static void waitIdle();
    // The synchronous whole-or-nothing write that both paths share: every byte is written and
    // flushed to a temporary file before it replaces the old one; when any is not (a full
    // disk) the old file stays as it was and the result is false.
    static bool writeWhole(const QString& absPath, const QByteArray& bytes, QString* error = nullptr);
};
