#pragma once
#include "app/Prt.h"
#include <functional>

class TextField;
class YesNoBtn;

// The yes/no dialog ("msg"): a title, a question and the buttons Yes and No. It opens with
// its texts in the language given (Yes first in the reading order: on the right in Persian,
// on the left in English) and grows in over TIME; a touch on Yes or No answers once: both
// stop listening, the answer is reported and the dialog shrinks away over TIME. While open it
// takes the touches that land on it, so none reaches what lies beneath.
class YesNo : public Prt {
    Q_OBJECT
public:
    explicit YesNo(QGraphicsItem* parent = nullptr);
    // Closed at once, nothing listening.
    void init() override;
    // Opens from closed (or closing); nothing while open.
    void show(const QString& title, const QString& detail, const QString& yes, const QString& no,
              const QString& lng);
    // Opens with the texts of a screen's table in the interface language: the title at `msg`
    // and the given path, the question `msg` / `det`, the buttons `msg` / `bYes` and `bNo`.
    void ask(const QString& id, const QStringList& title);
    // Answers as Yes or No would; nothing unless open.
    void answer(bool yes);
    // Closes without an answer (the hardware back); nothing unless open.
    void hide();
    // Open and waiting for the answer.
    bool isOpen() const { return open; }
    // Showing: open, or still shrinking away.
    bool isShown() const { return isVisible(); }
    // Yes and No listen while it is open.
    void activate() override;
    void deactivate() override;

    TextField* ttl = nullptr;
    TextField* det = nullptr;
    YesNoBtn* bYes = nullptr;
    YesNoBtn* bNo = nullptr;

    std::function<void(bool yes)> onAnswer;

private:
    void style(const QString& lng);
    void close();
    bool open = false;
};
