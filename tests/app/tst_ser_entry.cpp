/*
 * Types into the search entry, on its own keyboards and with desktop keys, and checks what the
 * fields accept, show and hand on to the searches. The helpers find a key by its face, send the
 * keyboard's signals at its place and let the event loop run. A field has to be touched before
 * typing, since keys go to the field being typed into and to none before that. The texts are
 * static members of Ser and outlast the screen. A tick, or Enter, puts the query into Sel and
 * opens the screen that uses it, which the later tests follow there and back.
 */
#include "app/Btn.h"
#include "app/Mov.h"
#include "app/kit/HoldRepeat.h"
#include "app/hme/Hme.h"
#include "app/serWrd/Kbd.h"
#include "app/serWrd/KbdKey.h"
#include "app/serWrd/SerWrd.h"
#include "app/serWrd/Typ.h"
#include "app/serWrd/TypFld.h"
#include "ast/Bck.h"
#include "ast/Dta.h"
#include "ast/Rut.h"
#include "ast/Sel.h"
#include "ast/Ser.h"
#include "plat/TextField.h"
#include "TestApp.h"
#include "app/kit/BBck.h"
#include <QtTest>

using namespace serWrd;

namespace {
// Asks for the current entry at each use, because a move away and back brings a new screen and a
// kept pointer would no longer be good.
SerWrd* ent() { return SerWrd::current(); }

// The history is reset first so that home lies directly behind the entry, also when a test opens
// it a second time. The back checks rely on that. The run lets the screen settle before key
// positions are read.
void open()
{
    Bck::setHistory({"hme"});
    Mov::fwd("serWrd");
    TestApp::run(1500);
}

// Raises the signal of the field's box. The run has to outlast the keyboard's slide, because taps
// are aimed at the places where the keys are at that moment.
void touchField(TypFld* f)
{
    emit f->bTyp->down(QPointF());
    TestApp::run(600);
}

// The centre is in scene coordinates, and it is read anew for each tap since the keyboard moves.
QPointF at(Kbd* k, const QString& name) { return k->key(name)->sceneBoundingRect().center(); }

// A key by its name, or a letter key by its face; "Spc", "Udl", "Bck" for those keys.
QString nameOf(Kbd* k, const QString& key)
{
    if (key == "Spc" || key == "Udl" || key == "Bck" || key == "Hid")
        return "fb" + key;
    // Only letter keys are matched by face. Text that matches none is returned unchanged, so a
    // key's own name such as "bAlef" works too.
    for (KbdKey* kk : k->keys)
        if (kk->letter && kk->face() == key)
            return kk->name;
    return key;
}

// Down and up are sent at the same point. Both are needed, since a letter is typed on release,
// while Backspace acts on the press.
void tapKey(Kbd* k, const QString& key)
{
    const QPointF p = at(k, nameOf(k, key));
    emit k->down(p);
    emit k->up(p);
    TestApp::run(50);
}

Kbd* kbd() { return ent()->kbd; }

// One press of a desktop key typing the text; "Bck" is Backspace, "Ent" Enter.
void desktopKey(const TestApp& app, const QString& key)
{
    if (key == "Bck") {
        app.key(Qt::Key_Backspace, "\b");
        return;
    }
    if (key == "Ent") {
        app.key(Qt::Key_Return, "\r");
        return;
    }
    const QChar c = key.at(0);
    // The key code is made from the capital of the first character, so "g" is sent with the code
    // of G as a real keyboard would. The text goes along whole: for "لا" the code comes from the
    // first letter and both letters are in the text. The text must not be empty.
    app.key(c == ' ' ? Qt::Key_Space : int(c.toUpper().unicode()), key);
}

TypFld* fieldNamed(const QString& name)
{
    if (name == "ar")
        return ent()->typAr;
    if (name == "fa")
        return ent()->typFa;
    if (name == "rt")
        return ent()->typRt;
    // A name other than ar, fa or rt gives the English field.
    return ent()->typEn;
}
}

// The search entry: the keyboards key by key, the caps, the tick rule, the root filter, the
// backspace hold, the slide, and the roads from the ticks into the searches.
class TstSerEntry : public QObject {
    Q_OBJECT
private slots:
    void typingRules_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("text");
        // A space is refused on an empty field, after a space and after an underscore: ا, space,
        // underscore, space gives "ا _".
        QTest::newRow("space on empty") << "ar" << QStringList{"Spc"} << "";
        QTest::newRow("space after space") << "ar" << QStringList{"ا", "Spc", "Spc"} << "ا ";
        QTest::newRow("space after space and underscore") << "ar" << QStringList{"ا", "Spc", "Udl", "Spc"} << "ا _";
        // An underscore typed first brings a space with it, so one tap gives two characters. After
        // a letter it is added directly, and a second one in a row is refused.
        QTest::newRow("underscore first") << "ar" << QStringList{"Udl"} << " _";
        QTest::newRow("underscore twice") << "ar" << QStringList{"ب", "Udl", "Udl"} << "ب_";
        QTest::newRow("underscore after a letter") << "fa" << QStringList{"پ", "Udl", "ک"} << "پ_ک";
        QTest::newRow("backspace") << "fa" << QStringList{"ا", "ب", "Bck"} << "ا";
        QTest::newRow("backspace on empty") << "fa" << QStringList{"Bck"} << "";
        QTest::newRow("Persian-only letter in the Arabic field") << "ar" << QStringList{"پ", "گ", "ا"} << "ا";
        QStringList many;
        for (int i = 0; i < 26; ++i)
            many << "ب";
        // The limit is 25 characters and 26 are typed; 0x0628 is the code of ب.
        QTest::newRow("26th letter not taken") << "fa" << many << QString(25, QChar(0x0628));
        // The first 25 letters fill the field exactly, so the limit alone refuses the space and
        // the underscore, both of which could otherwise follow a letter.
        QTest::newRow("full field takes no space") << "fa" << (many.mid(0, 25) << "Spc" << "Udl") << QString(25, QChar(0x0628));
    }
    void typingRules()
    {
        QFETCH(QString, field);
        QFETCH(QStringList, keys);
        QFETCH(QString, text);
        TestApp app;
        open();
        TypFld* f = field == "ar" ? ent()->typAr : ent()->typFa;
        touchField(f);
        QVERIFY(kbd()->isVisible());
        for (const QString& k : keys)
            tapKey(kbd(), k);
        QCOMPARE(f->text(), text);
        // Three copies of the text have to agree: the field's own, the one in Ser that outlives
        // the screen, and the one shown.
        QCOMPARE(f == ent()->typAr ? Ser::typTxtAr : Ser::typTxtFa, text);
        QCOMPARE(f->tlfTxt->text(), text);
    }

    // The same query typed on the field's own keyboard and on a desktop keyboard (Persian,
    // Arabic or Latin layout): the same letters taken, the same marks' rules, the same cap.
    void desktopKeysTypeAsTheKeyboardDoes_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("keys");    // on the screen's keyboard
        QTest::addColumn<QStringList>("desktop"); // the text of each desktop key press
        QTest::addColumn<QString>("text");
        // Splits the text into single characters, one for each key press, so a vowel sign is
        // pressed apart from its letter.
        const auto chars = [](const QString& s) {
            QStringList out;
            for (QChar c : s)
                out << QString(c);
            return out;
        };
        // Letters of the Arabic layout are taken in their search form: أ becomes ا, ئ becomes ء
        // and ك becomes ک.
        QTest::newRow("ar: Arabic layout letters as the search form")
            << "ar" << QStringList{"ا", "و", "ل", "ء", "ک"} << chars("أولئك") << "اولءک";
        // ة is taken as ت, آ as ا, and both ي and ى as ی, so the typed صلاة يا آى ends as صلات یا
        // ای.
        QTest::newRow("ar: ta marbuta, ya, alef maksura, alef madda")
            << "ar" << QStringList{"ص", "ل", "ا", "ت", "Spc", "ی", "ا", "Spc", "ا", "ی"} << chars("صلاة يا آى") << "صلات یا ای";
        // One press can carry two characters. Each has to be taken on its own, so that the result
        // equals two taps.
        QTest::newRow("ar: the lam-alef key types both letters")
            << "ar" << QStringList{"ل", "ا"} << QStringList{"لا"} << "لا";
        QTest::newRow("ar: Persian-only letters are off")
            << "ar" << QStringList{"پ", "گ", "چ", "ژ", "ب"} << chars("پگچژب") << "ب";
        // Five presses are sent, ب and then a vowel sign, a tatweel and two kinds of digit, and
        // just the first leaves a letter.
        QTest::newRow("ar: vowel signs, tatweel and digits type nothing")
            << "ar" << QStringList{"ب"} << chars(QString("بَـ1") + QChar(0x0662)) << "ب";
        // replaceInStrings() turns the a into ا, so the presses are space, ا, space, space,
        // underscore, space, ب. Three of the four spaces are refused: the one at the start, the
        // one after a space and the one after the underscore.
        QTest::newRow("ar: space and underscore rules")
            << "ar" << QStringList{"Spc", "ا", "Spc", "Spc", "Udl", "Spc", "ب"} << chars(" a  _ ب").replaceInStrings("a", "ا")
            << "ا _ب";
        QTest::newRow("ar: underscore first") << "ar" << QStringList{"Udl", "Udl"} << chars("__") << " _";
        QTest::newRow("ar: backspace") << "ar" << QStringList{"ا", "ب", "Bck"} << QStringList{"ا", "ب", "Bck"} << "ا";
        QTest::newRow("ar: the 26th letter is not taken")
            << "ar" << QStringList(26, "ب") << QStringList(26, "ب") << QString(25, QChar(0x0628));
        QTest::newRow("fa: Persian letters") << "fa" << chars("پژوهش") << chars("پژوهش") << "پژوهش";
        QTest::newRow("fa: Arabic kaf and ya as Persian")
            << "fa" << QStringList{"ک", "ت", "ا", "ب", "ی"} << chars("كتابي") << "کتابی";
        // The fields differ here: the Arabic field takes آ as ا, while the Persian field drops it,
        // so آسمانةت leaves سمانت.
        QTest::newRow("fa: alef madda and ta marbuta, which no key types, type nothing")
            << "fa" << chars("سمانت") << chars("آسمانةت") << "سمانت";
        QTest::newRow("rt: Arabic letter forms as the search form")
            << "rt" << QStringList{"ا", "ل", "ه"} << chars("إله") << "اله";
        QTest::newRow("fa: the zero-width non-joiner types nothing")
            << "fa" << chars("میروم") << chars(QString("می") + QChar(0x200C) + "روم") << "میروم";
        QTest::newRow("fa: a full field takes no space")
            << "fa" << (QStringList(25, "ب") << "Spc" << "ا") << (QStringList(25, "ب") << " " << "ا") << QString(25, QChar(0x0628));
        QTest::newRow("rt: a root") << "rt" << chars("رحم") << chars("رحم") << "رحم";
        // The root field takes a letter only if some root goes on with it, so after ر the ژ is
        // refused. Space and underscore are off in this field.
        QTest::newRow("rt: a letter that continues no root, space, underscore")
            << "rt" << QStringList{"ر", "ژ", "Spc", "Udl"} << chars("رژ _") << "ر";
        QTest::newRow("rt: backspace") << "rt" << QStringList{"ر", "ح", "Bck"} << QStringList{"ر", "ح", "Bck"} << "ر";
        QTest::newRow("en: small letters") << "en" << chars("god") << chars("god") << "god";
        QTest::newRow("en: capitals as small letters") << "en" << chars("god") << chars("GoD") << "god";
        QTest::newRow("en: digits, punctuation and Persian letters type nothing")
            << "en" << chars("ab") << chars("a1,بb") << "ab";
        QTest::newRow("en: space and underscore rules")
            << "en" << QStringList{"Spc", "i", "n", "Spc", "Spc", "Udl", "Udl", "a"} << chars(" in  __a") << "in _a";
        QTest::newRow("en: the 26th letter is not taken") << "en" << QStringList(30, "z") << QStringList(30, "z")
                                                          << QString(25, QLatin1Char('z'));
    }
    void desktopKeysTypeAsTheKeyboardDoes()
    {
        QFETCH(QString, field);
        QFETCH(QStringList, keys);
        QFETCH(QStringList, desktop);
        QFETCH(QString, text);
        // The English field and its keyboard are on view when the application runs in English, so
        // the language has to follow the field.
        TestApp app(field == "en" ? "en" : "fa");
        open();
        TypFld* f = fieldNamed(field);
        Kbd* k = field == "en" ? ent()->kbdEn : kbd();
        touchField(f);
        for (const QString& key : keys)
            tapKey(k, key);
        QCOMPARE(f->text(), text);
        // Empties the field for the second pass and has the screen and the keyboard follow, so
        // that the desktop keys start from the same state as the taps did. In the root field the
        // letters on offer depend on the text.
        f->setText(QString());
        ent()->update();
        k->update();
        for (const QString& key : desktop)
            desktopKey(app, key);
        QCOMPARE(f->text(), text);
        QCOMPARE(f->tlfTxt->text(), text);
        // None of the desktop presses, Backspace among them, may have acted as the back key.
        QCOMPARE(TestApp::curId(), QString("serWrd"));
    }

    // Enter is the field's tick; keys go nowhere while no field is typed into, where Backspace
    // and Escape stay the back key.
    void desktopEnterAndKeysOutsideTyping()
    {
        TestApp app;
        open();
        desktopKey(app, "ب");
        // The three texts are joined so that one comparison shows that none of them took the
        // letter.
        QCOMPARE(Ser::typTxtAr + Ser::typTxtFa + Ser::typTxtRt, QString());
        touchField(ent()->typAr);
        desktopKey(app, "ب");
        desktopKey(app, "Ent"); // one letter: no tick, nothing opens
        // The run is long enough for a move to show, since the point is that none has been
        // started.
        TestApp::run(1500);
        QCOMPARE(TestApp::curId(), QString("serWrd"));
        // Control with a letter types nothing.
        app.key(int(QChar(0x0627).unicode()), "ا", Qt::ControlModifier);
        QCOMPARE(Ser::typTxtAr, QString("ب"));
        // Escape closes the keyboard; then letters type nothing.
        app.key(Qt::Key_Escape, QString());
        QCOMPARE(Typ::typMode, Typ::MODE_NONE);
        desktopKey(app, "ا");
        TestApp::run(1000);
        QCOMPARE(Ser::typTxtAr, QString("ب"));
        // Typing again, Enter opens the search of the query typed.
        touchField(ent()->typAr);
        // The ب typed earlier is still in the field, so these six letters are added to it and the
        // query becomes بالرحمن.
        for (const char* c : {"ا", "ل", "ر", "ح", "م", "ن"})
            desktopKey(app, c);
        TestApp::run(1000);
        desktopKey(app, "Ent");
        TestApp::run(1500);
        QCOMPARE(TestApp::curId(), QString("serShw"));
        QCOMPARE(Sel::serTxt, QString("بالرحمن"));
        QCOMPARE(Typ::typMode, Typ::MODE_NONE);
        // Back to the entry: no field typed into, so Backspace is the back key again.
        Mov::bck();
        TestApp::run(1500);
        QCOMPARE(TestApp::curId(), QString("serWrd"));
        desktopKey(app, "Bck");
        TestApp::run(1500);
        QCOMPARE(TestApp::curId(), QString("hme"));
        // The query still has its last letter: Backspace went back instead of deleting.
        QCOMPARE(Ser::typTxtAr, QString("بالرحمن"));
    }

    void desktopEnterOpensTheRootAndTheEnglishSearch_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("target");
        QTest::newRow("root") << "rt" << "رحم" << "rutShw";
        QTest::newRow("English") << "en" << "mercy" << "serShwEn";
    }
    void desktopEnterOpensTheRootAndTheEnglishSearch()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, target);
        TestApp app(field == "en" ? "en" : "fa");
        open();
        touchField(fieldNamed(field));
        for (QChar c : typed)
            desktopKey(app, QString(c));
        // Gives the tick time to come up before Enter is pressed in its place.
        TestApp::run(1000);
        desktopKey(app, "Ent");
        TestApp::run(1500);
        QCOMPARE(TestApp::curId(), target);
        // The two fields hand their text on to different members of Sel; the root goes to the root
        // screen, not to a result list.
        QCOMPARE(field == "en" ? Sel::serTxtEn : Sel::serTxtRut, typed);
    }

    // Each field's caption, its name and its whole description, lies inside its box.
    void captionsFitTheirBoxes_data()
    {
        QTest::addColumn<QString>("lng");
        QTest::newRow("Persian") << "fa";
        QTest::newRow("English") << "en";
    }
    void captionsFitTheirBoxes()
    {
        QFETCH(QString, lng);
        TestApp app(lng);
        open();
        for (TypFld* f : ent()->fields()) {
            TextField* t = f->tlfDef;
            QVERIFY(t->isVisible());
            QCOMPARE(t->text(), f->d.name + " " + f->d.desc);
            // The union of the glyph boxes is the extent actually drawn, which can differ from the
            // text item's own rectangle. It starts as a null rectangle, so the first box replaces
            // it.
            QRectF ink;
            for (const QRectF& b : t->glyphBoxes(0))
                ink |= b;
            // Brings the extent into the field's coordinates, where the box begins at 0, so that
            // the limits below can be compared with it directly.
            const QRectF box = t->mapRectToItem(f, ink);
            QVERIFY2(box.left() >= 0 && box.right() <= f->bTyp->sceneBoundingRect().width(),
                     qPrintable(QString("%1: %2 to %3").arg(f->d.name).arg(box.left()).arg(box.right())));
            QVERIFY(box.top() >= 0 && box.bottom() <= 83);
        }
    }

    void tickRule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("shown");
        // The rows ask for more than one character and for a letter among them. " _ " has three
        // characters and no letter, so it fails, while " _ا" passes with a single letter.
        QTest::newRow("empty") << "" << false;
        QTest::newRow("one letter") << "ا" << false;
        QTest::newRow("two letters") << "اب" << true;
        QTest::newRow("underscore space") << "_ " << false;
        QTest::newRow("space underscore") << " _" << false;
        QTest::newRow("space underscore space") << " _ " << false;
        QTest::newRow("boundary and a letter") << " _ا" << true;
    }
    void tickRule()
    {
        QFETCH(QString, text);
        QFETCH(bool, shown);
        // usable() is static and judges the text alone, so no application or screen is needed.
        QCOMPARE(TypFld::usable(text), shown);
    }

    void tickComesAndGoesWithTheText()
    {
        TestApp app;
        open();
        TypFld* f = ent()->typAr;
        // An untouched empty field shows its caption and no caret. Touching it swaps the two, even
        // before a letter is typed.
        QVERIFY(f->tlfDef->isVisible());
        QVERIFY(!f->marker->isVisible());
        touchField(f);
        QVERIFY(!f->tlfDef->isVisible());
        QVERIFY(f->marker->isVisible());
        // One letter stays below the tick's limit, the second reaches it, and Backspace falls
        // below it again. The tick is looked at after a run each time, so that it has had time to
        // come or go.
        tapKey(kbd(), "ص");
        TestApp::run(1000);
        QVERIFY(!f->bTik->isVisible());
        tapKey(kbd(), "ل");
        TestApp::run(1000);
        QVERIFY(f->bTik->isVisible());
        tapKey(kbd(), "Bck");
        TestApp::run(1000);
        QVERIFY(!f->bTik->isVisible());
        // Another field takes the typing; the first shows its text without caret.
        touchField(ent()->typFa);
        QVERIFY(!f->marker->isVisible());
        QVERIFY(f->tlfTxt->isVisible());
        QVERIFY(ent()->typFa->marker->isVisible());
    }

    void keyFilterByMode()
    {
        TestApp app;
        open();
        touchField(ent()->typAr);
        // These four keys have letters that the Arabic field does not take.
        const QStringList persianOnly{"bPe", "bChe", "bZhe", "bGaf"};
        for (KbdKey* k : kbd()->keys) {
            const bool off = persianOnly.contains(k->name);
            QCOMPARE(k->enabled(), !off);
            // A key that is off stays in its place and is drawn faint, so the opacity has to
            // change together with the enabled state.
            QCOMPARE(k->opacity(), off ? 0.2 : 1.0);
        }
        // The Persian field: every key, without a new slide.
        touchField(ent()->typFa);
        for (KbdKey* k : kbd()->keys)
            QVERIFY(k->enabled());
        // The root field: space and underscore off, the letters that begin a root on.
        touchField(ent()->typRt);
        QVERIFY(!kbd()->key("fbSpc")->enabled());
        QVERIFY(!kbd()->key("fbUdl")->enabled());
        QVERIFY(kbd()->key("fbBck")->enabled());
        // The expected letters come from Rut::nxtChr(), which gives the letters that can follow a
        // beginning; for an empty text these are the first letters of roots. The list must not be
        // empty, or the loop below would also pass with every letter key off.
        const QStringList first = Rut::nxtChr("");
        QVERIFY(!first.isEmpty());
        for (KbdKey* k : kbd()->keys)
            if (k->letter)
                QCOMPARE(k->enabled(), first.contains(k->face()));
        // After a letter, the letters that continue it.
        tapKey(kbd(), "ر");
        tapKey(kbd(), "ح");
        QCOMPARE(Ser::typTxtRt, QString("رح"));
        // Asked with the text typed so far, so the set of enabled keys has to be worked out anew
        // after each letter.
        const QStringList next = Rut::nxtChr("رح");
        for (KbdKey* k : kbd()->keys)
            if (k->letter)
                QCOMPARE(k->enabled(), next.contains(k->face()));
        tapKey(kbd(), "م");
        // With the third letter the text satisfies the field's own rule, and the tick has to
        // follow.
        QVERIFY(ent()->typRt->d.qualifies(Ser::typTxtRt));
        TestApp::run(1000);
        QVERIFY(ent()->typRt->bTik->isVisible());
    }

    void lettersTypeOnReleaseUnderTheFinger()
    {
        TestApp app;
        open();
        touchField(ent()->typFa);
        // The signals are sent one by one to look at the states between them. Pressing raises the
        // key and types nothing, dragging hands the raised state to the key under the finger, and
        // the release types that key: pressing ا and sliding to ب gives ب.
        emit kbd()->down(at(kbd(), "bAlef"));
        QVERIFY(kbd()->key("bAlef")->isRaised());
        QCOMPARE(Ser::typTxtFa, QString());
        emit kbd()->drag(at(kbd(), "bBe"));
        QVERIFY(!kbd()->key("bAlef")->isRaised());
        QVERIFY(kbd()->key("bBe")->isRaised());
        emit kbd()->up(at(kbd(), "bBe"));
        QCOMPARE(Ser::typTxtFa, QString("ب"));
        // A release off the keys types nothing.
        emit kbd()->down(at(kbd(), "bAlef"));
        emit kbd()->up(QPointF(300, 20));
        QCOMPARE(Ser::typTxtFa, QString("ب"));
    }

    void backspaceHold_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("after");
        QTest::newRow("Arabic: cleared") << 0 << "";
        QTest::newRow("Persian: cleared") << 1 << "";
        QTest::newRow("root: one letter only") << 2 << "رح";
    }
    void backspaceHold()
    {
        QFETCH(int, field);
        QFETCH(QString, after);
        TestApp app;
        open();
        // The number is the place in fields(): 0 is the Arabic field, 1 the Persian and 2 the
        // root.
        TypFld* f = ent()->fields().value(field);
        touchField(f);
        for (const char* k : {"ر", "ح", "م"})
            tapKey(kbd(), k);
        QCOMPARE(f->text(), QString("رحم"));
        const QPointF p = at(kbd(), "fbBck");
        // The press itself deletes one letter, before any release. The hold then acts after 1000:
        // at 999 the text is still رح, and 2 later the Arabic and Persian fields are empty while
        // the root field has lost nothing more.
        emit kbd()->down(p);
        QCOMPARE(f->text(), QString("رح"));
        TestApp::run(999);
        QCOMPARE(f->text(), QString("رح"));
        TestApp::run(2);
        QCOMPARE(f->text(), after);
        emit kbd()->up(p);
        // The release has to stop the timer, or it would go on deleting with no finger on the key.
        QVERIFY(!kbd()->tmr->isRunning());
    }

    void englishKeyboardAndItsSearch()
    {
        TestApp app("en");
        open();
        QVERIFY(ent()->typEn->isVisible());
        QVERIFY(!ent()->typAr->isVisible());
        QVERIFY(!ent()->example->isVisible());
        touchField(ent()->typEn);
        QVERIFY(ent()->kbdEn->isVisible());
        QVERIFY(!kbd()->isVisible());
        // The second space is refused and the underscore after the first is taken, so seven taps
        // give the six characters "god _a".
        for (const char* k : {"g", "o", "d", "Spc", "Spc", "Udl", "a"})
            tapKey(ent()->kbdEn, k);
        QCOMPARE(Ser::typTxtEn, QString("god _a"));
        // A hold clears the English query.
        const QPointF p = at(ent()->kbdEn, "fbBck");
        emit ent()->kbdEn->down(p);
        TestApp::run(1001);
        emit ent()->kbdEn->up(p);
        QCOMPARE(Ser::typTxtEn, QString());
        for (const char* k : {"m", "e", "r", "c", "y", "Spc", "g", "o", "d"})
            tapKey(ent()->kbdEn, k);
        TestApp::run(1000);
        // doBtn() runs the tick's action directly, without a press at its place on the screen.
        ent()->typEn->bTik->doBtn();
        TestApp::run(1500);
        QCOMPARE(TestApp::curId(), QString("serShwEn"));
        QCOMPARE(Sel::serTxtEn, QString("mercy god"));
        // The query is split into its terms at the space.
        QCOMPARE(Sel::serWrd, (QStringList{"mercy", "god"}));
        QCOMPARE(Typ::typMode, Typ::MODE_NONE);
        // Verse numbers count from 1 and the list of texts from 0, hence the - 1. Each verse found
        // has to contain both words. An empty result would pass this loop unseen, so that is
        // checked after it. as_const() keeps the loop from detaching the shared list.
        for (unsigned v : std::as_const(Ser::resEnVerIds))
            QVERIFY(Dta::qrnEnRaw.value(int(v) - 1).contains("mercy") && Dta::qrnEnRaw.value(int(v) - 1).contains("god"));
        QVERIFY(!Ser::resEnVerIds.isEmpty());
    }

    void arabicTickHandsTheTermsOn()
    {
        TestApp app;
        open();
        touchField(ent()->typAr);
        // The underscore comes first and brings its space, so 12 taps give 13 characters.
        for (const char* k : {"Udl", "ا", "ل", "ر", "ح", "م", "ن", "Spc", "ا", "ل", "ل", "ه"})
            tapKey(kbd(), k);
        QCOMPARE(Ser::typTxtAr, QString(" _الرحمن الله"));
        TestApp::run(1000);
        ent()->typAr->bTik->doBtn();
        TestApp::run(1500);
        QCOMPARE(TestApp::curId(), QString("serShw"));
        // The underscore marks a word boundary and does not reach the search: the first term keeps
        // the space before الرحمن, and the second has none.
        QCOMPARE(Sel::serWrd, (QStringList{" الرحمن", "الله"}));
        QVERIFY(!Sel::serRes.isEmpty());
        // Back: the field holds the query, its tick shows, no caret and no keyboard.
        Mov::bck();
        TestApp::run(1500);
        QCOMPARE(TestApp::curId(), QString("serWrd"));
        QCOMPARE(ent()->typAr->tlfTxt->text(), QString(" _الرحمن الله"));
        QVERIFY(ent()->typAr->bTik->isVisible());
        QVERIFY(!ent()->typAr->marker->isVisible());
        QVERIFY(!kbd()->isVisible());
    }

    void homeOpensTheEntryWithTheLastTexts()
    {
        TestApp app;
        // Both texts are set before the entry is built, so the screen has to pick them up from
        // Ser. The English one has no field on view in a Persian run and must still be kept.
        Ser::typTxtAr = "صلات";
        Ser::typTxtEn = "god";
        auto* h = dynamic_cast<hme::Hme*>(TestApp::cur());
        QVERIFY(h);
        TestApp::run(3000); // home's entry
        h->bSer->doBtn();
        TestApp::run(2000);
        QVERIFY(ent());
        QCOMPARE(ent()->typAr->tlfTxt->text(), QString("صلات"));
        QVERIFY(ent()->typAr->bTik->isVisible());
        QVERIFY(ent()->typFa->tlfDef->isVisible());
        // The example belongs to the Persian entry; the English one hides it.
        QVERIFY(ent()->example->isVisible());
        QCOMPARE(Ser::typTxtEn, QString("god"));
    }

    void backKeyClosesTheKeyboardFirstAndLeavingEndsTyping()
    {
        TestApp app;
        open();
        touchField(ent()->typFa);
        // Proves that the keyboard has finished its slide and stands at its raised place before
        // the back key is tried.
        QCOMPARE(kbd()->y(), Kbd::UP_Y);
        ent()->hardBck();
        // Typing ends at once with the press, while the keyboard needs the following run to go out
        // of sight.
        QCOMPARE(Typ::typMode, Typ::MODE_NONE);
        TestApp::run(1000);
        QVERIFY(!kbd()->isVisible());
        QCOMPARE(TestApp::curId(), QString("serWrd"));
        // Typing, then the footer's back: the next visit shows no caret.
        touchField(ent()->typFa);
        // Unlike the device's back key, this button leaves the screen even with the keyboard up,
        // so leaving has to end the typing itself. Typ::typMode is static and would otherwise
        // carry over to the next visit.
        ent()->bBck->doBtn();
        TestApp::run(1500);
        QCOMPARE(TestApp::curId(), QString("hme"));
        QCOMPARE(Typ::typMode, Typ::MODE_NONE);
        open();
        QVERIFY(!ent()->typFa->marker->isVisible());
        // Help with the keyboard up closes it; help's back shows the fields without caret.
        touchField(ent()->typAr);
        ent()->bHlp->doBtn();
        TestApp::run(1500);
        QCOMPARE(TestApp::curId(), QString("hlp"));
        QCOMPARE(Typ::typMode, Typ::MODE_NONE);
        Mov::bck();
        TestApp::run(1500);
        QCOMPARE(TestApp::curId(), QString("serWrd"));
        QVERIFY(!ent()->typAr->marker->isVisible());
        QVERIFY(!kbd()->isVisible());
        // The root field takes any number of letters.
        for (int i = 0; i < 30; ++i)
            ent()->typRt->addLtr("ب");
        QCOMPARE(Ser::typTxtRt.size(), 30);
    }
};

QTEST_MAIN(TstSerEntry)
#include "tst_ser_entry.moc"
