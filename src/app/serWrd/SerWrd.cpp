/*
 * Builds the search entry screen, with three fields and a Persian keyboard, or one field and a
 * Latin keyboard when the language is English. A touch on a field enters touched, which sets
 * Typ::typMode, redraws the fields and brings up the keyboard; the keyboard then reaches the field
 * through the fieldOf hook and the screen's refresh through bodyUpdate. Keys of a desktop keyboard
 * come in by typeKey and end in the same Kbd methods. A field's start function hands its text to
 * Sel for the results screen.
 */
#include "app/serWrd/SerWrd.h"
#include "app/App.h"
#include "app/Btn.h"
#include "app/Mov.h"
#include "app/kit/Ftr.h"
#include "app/serWrd/Kbd.h"
#include "app/serWrd/Typ.h"
#include "app/serWrd/TypFld.h"
#include "ast/Aln.h"
#include "ast/Anm.h"
#include "ast/Col.h"
#include "ast/Dta.h"
#include "ast/Fnt.h"
#include "ast/Lng.h"
#include "ast/Pge.h"
#include "ast/Rut.h"
#include "ast/Sel.h"
#include "ast/Ser.h"
#include "ast/Stn.h"
#include "plat/Stage.h"
#include "plat/TextField.h"
#include "plat/Tween.h"

namespace serWrd {

namespace {
constexpr qreal FIELD_X = 30, FIELD_Y = 150, FIELD_PITCH = 120;
}

SerWrd::SerWrd()
{
    ttl = new TextField(this);
    ttl->setSize(315, 75);
    ttl->setWordWrap(false);
    ttl->setPos((Stage::W - 315) / 2, 20);
    ttl->setOpacity(0);
    bHlp = new Btn(this);
    bHlp->setArt(QStringLiteral("tipHlp"));
    bHlp->onAct = [this] {
        closeKeyboard();
        Mov::hlp();
    };
    ftr = new kit::Ftr(this);
    ftr->setPos(0, 880);
    bBck = kit::Ftr::back(ftr, kit::BBck::Look::Reader);
    ftr->row({{bBck, 52}});

    // Fills in what the three right-to-left fields have in common. The starting text is read from
    // Ser and keep writes back there, outside this screen, so a screen built later can open with
    // what was typed before.
    const auto persian = [](const QString& text, std::function<void(const QString&)> keep, const QString& mode,
                            const QString& name, const QString& desc, const QString& target,
                            std::function<void(const QString&)> start) {
        return TypFld::Def{mode, name, desc, text, std::move(keep), true, false, TypFld::usable, std::move(start), target};
    };
    typAr = new TypFld(persian(Ser::typTxtAr, [](const QString& t) { Ser::typTxtAr = t; }, Typ::MODE_AR, QStringLiteral("عربی"),
                               QStringLiteral("(جستجو در متن آیات قرآن)"), Pge::P_SerShw,
                               [](const QString& t) {
                                   Sel::serTxt = t;
                                   Ser::reset();
                               }),
                       this);
    typFa = new TypFld(persian(Ser::typTxtFa, [](const QString& t) { Ser::typTxtFa = t; }, Typ::MODE_FA, QStringLiteral("فارسی"),
                               QStringLiteral("(جستجو در متن ترجمه)"), Pge::P_SerShwFa,
                               [](const QString& t) {
                                   Sel::serTxtFa = t;
                                   Ser::resetFa();
                               }),
                       this);
    TypFld::Def rt = persian(Ser::typTxtRt, [](const QString& t) { Ser::typTxtRt = t; }, Typ::MODE_RT, QStringLiteral("ریشه"),
                             QStringLiteral("(جستجوی ریشه لغات عربی)"), Pge::P_RutShw,
                             [](const QString& t) { Sel::serTxtRut = t; });
    rt.capped = false;
    // The root search asks more than the others: the text has to be a root that Rut contains.
    rt.qualifies = [](const QString& t) { return Rut::contains(t); };
    typRt = new TypFld(rt, this);
    typEn = new TypFld({Typ::MODE_EN, QStringLiteral("English"), QStringLiteral("(Search in English translation)"),
                        Ser::typTxtEn, [](const QString& t) { Ser::typTxtEn = t; }, true, true, TypFld::usable,
                        [](const QString& t) {
                            Sel::serTxtEn = t;
                            Ser::resetEn();
                        },
                        Pge::P_SerShwEn},
                       this);
    int i = 0;
    // The three fields stand at heights 150, 270 and 390, and the example table follows at 510.
    // The English field takes the top place as well, since fields() gives either the three or that
    // one.
    for (TypFld* f : {typAr, typFa, typRt}) {
        f->setPos(FIELD_X + 110, FIELD_Y + FIELD_PITCH * i++);
        f->onTouch = [this](TypFld* t) { touched(t); };
    }
    typEn->setPos(FIELD_X - 10, FIELD_Y);
    typEn->onTouch = [this](TypFld* t) { touched(t); };

    example = new TextField(this);
    example->setSize(486, 340);
    example->setPos((Stage::W - 486) / 2, FIELD_Y + FIELD_PITCH * 3);
    example->setVisible(false);

    kbd = new Kbd(false, this);
    kbdEn = new Kbd(true, this);
    // Both keyboards are built whatever the language, with a z value that puts them over the
    // fields they slide across.
    for (Kbd* k : {kbd, kbdEn}) {
        k->setZValue(5);
        k->fieldOf = [this](const QString& mode) { return fieldOf(mode); };
        k->bodyUpdate = [this] { update(); };
    }
}

// Null while the page shown is of another kind.
SerWrd* SerWrd::current() { return dynamic_cast<SerWrd*>(App::thsPge()); }

QList<TypFld*> SerWrd::fields() const
{
    // The life-cycle methods and update go through this list, so the fields of the other language
    // are neither started nor refreshed.
    if (Stn::lng == Lng::EN)
        return {typEn};
    return {typAr, typFa, typRt};
}

TypFld* SerWrd::fieldOf(const QString& mode) const
{
    // Looks through all four fields, shown or not. MODE_NONE belongs to none of them and gives
    // null, which typeKey relies on.
    for (TypFld* f : {typAr, typFa, typRt, typEn})
        if (f->d.mode == mode)
            return f;
    return nullptr;
}

QList<Scr::Need> SerWrd::needs()
{
    return {{[] { return Dta::hasAny(Dta::rutRef); }, [] { Dta::rutRef = Dta::readLines(QStringLiteral("rutRef.txt")); }}};
}

void SerWrd::setData()
{
    // A new entry screen starts with its keyboards down and no field typed into.
    Typ::typMode = Typ::MODE_NONE;
}

QList<Prt*> SerWrd::parts() { return {}; }

void SerWrd::initialised()
{
    const bool fa = Stn::lng != Lng::EN;
    Fnt::setFont(ttl, fa ? Fnt::TITR : Fnt::FRANKLIN, 55, fa ? 18 : -3, Col::Zersh_M, Aln::C);
    ttl->setText(Dta::get(name, {QStringLiteral("ttl")}));
    Tween::play(Tween::to(ttl, "opacity", 1.0, Anm::ms(1), QEasingCurve::OutBack), ttl);
    bHlp->setPos(fa ? 50 : 550, 60);
    bHlp->init();
    ftr->init();
    for (TypFld* f : fields())
        f->init();
    (fa ? kbd : kbdEn)->init();
    if (fa)
        fillExample();
}

void SerWrd::activated()
{
    bHlp->activate();
    ftr->activate();
    for (TypFld* f : fields())
        f->activate();
    example->setVisible(Stn::lng != Lng::EN);
}

void SerWrd::closing()
{
    bHlp->deactivate();
    ftr->deactivate();
    for (TypFld* f : fields())
        f->deactivate();
    // Both are stopped without asking which was in use; this also ends a backspace hold.
    kbd->deactivate();
    kbdEn->deactivate();
    // Leaving ends the typing: no caret shows without a keyboard on the next visit.
    Typ::typMode = Typ::MODE_NONE;
}

void SerWrd::update(bool)
{
    for (TypFld* f : fields())
        f->update();
}

void SerWrd::touched(TypFld* f)
{
    // The mode has to be set first: the fields are redrawn by it, and show chooses the lit keys
    // from it.
    Typ::typMode = f->d.mode;
    update();
    (f == typEn ? kbdEn : kbd)->show();
}

void SerWrd::closeKeyboard()
{
    if (kbd->isVisible())
        kbd->kbdClose();
    else if (kbdEn->isVisible())
        kbdEn->kbdClose();
}

void SerWrd::hardBck()
{
    // With a keyboard up, going back only puts it away; the screen is left when neither is
    // visible.
    if (kbd->isVisible())
        kbd->kbdClose();
    else if (kbdEn->isVisible())
        kbdEn->kbdClose();
    else
        bBck->doBtn();
}

bool SerWrd::typeKey(int key, const QString& text)
{
    TypFld* f = fieldOf(Typ::typMode);
    // Typing needs a field that has been touched and belongs to the current language. Otherwise
    // the key is reported as unused.
    if (!f || !fields().contains(f))
        return false;
    Kbd* k = f == typEn ? kbdEn : kbd;
    if (!k->isActive() || !k->isVisible())
        return false;
    // This calls remLtr and not the drawn backspace key, whose hold timer would empty the whole
    // field.
    if (key == Qt::Key_Backspace) {
        // One character a press; the key's own repeat deletes on while it is held.
        k->remLtr();
        return true;
    }
    // Enter presses the field's bTik button when that is active, and counts as used even when it
    // is not.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (f->bTik->isActive())
            f->bTik->doBtn();
        return true;
    }
    bool typed = false;
    for (QChar c : text)
        typed = k->type(c) || typed;
    return typed;
}

void SerWrd::fillExample()
{
    struct Row {
        QString query, found;
    };
    const QList<Row> rows{{QStringLiteral("صلات"), QStringLiteral("الصَّلَاةَ، وَالصَّلَاةِ")},
                          {QStringLiteral("_صلات"), QStringLiteral("صَلَاتِهِمْ، صَلَاتِي")},
                          {QStringLiteral("_صلات_"), QStringLiteral("صَلَاةِ")},
                          {QStringLiteral("اولءک"), QStringLiteral("أُولَٰئِكَ، فَأُولَٰئِكَ")}};
    Fnt::setFont(example, Fnt::NASKH, 34, 0, Col::Siah_M, Aln::R, 0, false, true);
    example->setIndents(15, 15);
    example->setLineHeightPercent(160);
    QString text = QStringLiteral("جستجو        نمونه نتایج");
    // Collects the start and end of the stretches to be set in the heading style. Positions are
    // read from the text as it grows: after a heading of n characters the line break sits at n,
    // and a query of four letters covers n + 1 up to n + 5.
    QList<QPair<int, int>> titr{{0, int(text.size())}};
    for (const Row& r : rows) {
        text += QLatin1Char('\n');
        titr << QPair<int, int>{int(text.size()), int(text.size() + r.query.size())};
        text += r.query + QStringLiteral("        ") + r.found;
    }
    // The text goes in before the formats, whose ranges count positions in it.
    example->setText(text);
    for (const auto& t : titr)
        example->setFormat(t.first, t.second, {QColor(0x660000), 34.0, Fnt::TITR, true, {}});
}

}
