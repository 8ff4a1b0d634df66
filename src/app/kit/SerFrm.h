#pragma once
#include "app/Scr.h"
#include "app/kit/BBck.h"
#include <QList>
#include <QPair>
#include <QSet>
#include <functional>

class Btn;
class PagedList;
class Pop;
class TextField;

namespace kit {

class Ftr;
class SerRow;

// The frame of the search result screens: a title, the help button, one page of ten result
// rows out of the screen's result list, and a footer of Back, Home, Previous, Next, Select and
// (on screens that offer it) Root. A row selects at its touch-down and sets the chapter and
// verse that Select opens in the reader; Next and Previous turn the page and clear the
// selection. The page and the selection live in Sel, so a return shows the same page.
//
// A screen puts in its result list, its row text, its matches and its centre, and its extras
// (copy on double tap, Root, what Select sets before the reader opens).
class SerFrm : public Scr {
    Q_OBJECT
public:
    SerFrm();
    void update(bool withBody = true) override;
    void hardBck() override;

    // The marks of a row: the ranges of the label drawn as matches, and the range the view
    // centres on ([a, b), none when a < 0).
    struct Marks {
        QList<QPair<int, int>> ranges;
        int a = -1, b = -1;
    };

    static constexpr int VIEW_MID = 295;
    static const QString TAIL; // 30 spaces and a full stop, after every row's text

    // The label of a verse: "[c:v]", the separator, the text and the tail.
    static QString label(unsigned verId, const QString& sep, const QString& text);
    // The query with the Arabic forms of ya and kaf written as the Persian letters the
    // search tables hold.
    static QString persianLetters(QString query);
    // The default title for n results on page p: not found, no more, or the range shown.
    QString defaultTitle(int n, unsigned p) const;

    TextField* ttl = nullptr;
    Clip* brd = nullptr; // the board under the rows
    Btn* helpBtn = nullptr;
    PagedList* list = nullptr;
    Ftr* ftr = nullptr;
    BBck* bBck = nullptr;
    Btn* bHme = nullptr;
    Btn* bSel = nullptr;
    Btn* bRut = nullptr;
    TextField* rutLbl = nullptr;
    QList<SerRow*> rows() const;
    // Every button of the footer and the header.
    QList<Btn*> footer() const;
    // The data the screen needs could not be read: the list is shown empty.
    bool failed = false;

protected:
    // The screen's own part.
    virtual bool dataPresent() const = 0;     // every table the rows read is held
    virtual void prepare() = 0;               // the result step, at every creation
    virtual int resultCount() const = 0;
    virtual unsigned verseAt(int index) const = 0; // the verse id of a result (1 to 6236)
    virtual unsigned* pageField() const = 0;
    virtual QString separator() const { return QStringLiteral("  "); }
    virtual QString rowText(unsigned verId) const = 0;
    virtual void styleRow(TextField* t) const = 0; // direction, font, alignment, base format
    // The row style of the vowelled Arabic verses.
    static void styleArabic(TextField* t);
    virtual qreal rowSize() const { return 50; }
    virtual Marks marks(unsigned verId, const QString& label, int prefixLen) const = 0;
    virtual bool copies() const { return false; }
    virtual QString copyNotice() const { return QString(); }
    virtual void rowSelected(unsigned verId) { Q_UNUSED(verId); }
    virtual void beforeSelect() {}
    virtual void beforeBack() {} // after Back's press, before the screen goes
    virtual void beforeRoot() {} // after Root's press, before the root screen opens
    // Characters a copy leaves off the label's end: the tail and the row text's last space.
    virtual int copyCut() const { return int(TAIL.size()) + 1; }
    virtual bool rootShown() const { return false; }
    virtual void fetchMore() {}

    void setData() override;
    QList<Prt*> parts() override;
    void initialised() override;
    void activated() override;
    void closing() override;

private:
    void fillRow(SerRow* row, int index);
    void updateTitle(bool slide);
    // The title's text at the title's size, made smaller where it would not fit its box.
    void setTitle(const QString& text);
    void updateFooter();
    void showBtn(Btn* b, Pop* pop, bool on);
    void copyRow(SerRow* row);
    void leave(const std::function<void()>& move);
    QString texts[5];
    qreal ttlSize = 42;
    qreal ttlTop = 20; // the title's y for its text
    Pop* popSel = nullptr;
    Pop* popRut = nullptr;
    QSet<Btn*> running; // presses under way
    QSet<Btn*> ignored; // pressed while another press ran: their press does nothing
    bool leaving = false;
    bool live = false;
};

}
