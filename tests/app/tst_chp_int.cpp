/*
 * Drives the chapter introduction inside a whole app built by TestApp and checks what a user would
 * see: title, body text, notices, page id and history. A test builds its TestApp, puts its data
 * files in place and then calls openAt, because the screen takes its text when it opens. The
 * chapter travels through the global Sel::chpNum, and the text read is also kept in
 * Dta::chpIntTxt. Footer buttons are pressed by emitting their down signal, and TestApp::run lets
 * time pass before results are compared.
 */
#include "app/App.h"
#include "app/Main.h"
#include "app/Mov.h"
#include "app/_screenHlp/ScreenHlp.h"
#include "app/_toast/Toast.h"
#include "app/chpInt/ChpInt.h"
#include "app/chpInt/bdy/Bdy.h"
#include "app/chpInt/bdy/Wait.h"
#include "app/chpInt/ftr/Ftr.h"
#include "app/kit/Hdr.h"
#include "app/kit/LongText.h"
#include "app/shw/Shw.h"
#include "app/shw/bdy/Bdy.h"
#include "app/shw/bdy/txtBrd/TxtBrd.h"
#include "app/shw/bdy/txtBrd/textMc/TextMc.h"
#include "ast/Dta.h"
#include "ast/Hlp.h"
#include "ast/Sel.h"
#include "ast/Shr.h"
#include "ast/Stn.h"
#include "plat/ShareSheet.h"
#include "plat/TextField.h"
#include "TestApp.h"
#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>

namespace {
chpInt::ChpInt* screen() { return chpInt::ChpInt::current(); }
QString body() { return screen()->bdy->sharh->tlfText->text(); }
QString title() { return screen()->hdr->ttl->text(); }
// The cast gives null while another page is current, and verseText() follows it unchecked, so
// back() compares the page id with "shw" before it touches the verse text.
shw::Shw* reader() { return dynamic_cast<shw::Shw*>(App::thsPge()); }
shw::TextMc* verseText() { return reader()->bdy->txtBrd->textMc; }

void seenTips()
{
    for (const QString& l : ScreenHlp::labels())
        Hlp::add(l);
}

// The introduction of the selected chapter, as the reader's marker opens it.
chpInt::ChpInt* openAt(unsigned chp)
{
    // Set before the move: Mov::fwd is given a page id alone, so the new screen learns its chapter
    // from here. Callers wrap the returned pointer in QVERIFY, which ends the test if it is null.
    Sel::chpNum = chp;
    Mov::fwd("chpInt");
    TestApp::run(600);
    return screen();
}

}

// The chapter introduction screen: the file per language and chapter, the title, the body's
// sizes, share and copy, an introduction that cannot be read, and Back to the reader.
class TstChpInt : public QObject {
    Q_OBJECT
private slots:
    // The file name carries the chapter without padding, as in en1 and en114. Chapters 1 and 114
    // are the ends of the range, so the neighbours written for them include 0 and 115.
    void fileAndTitle_data()
    {
        QTest::addColumn<QString>("lng");
        QTest::addColumn<unsigned>("chp");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("title");
        QTest::newRow("fa 2") << "fa" << 2u << "chp/fa2.txt" << QString("پیشگفتار سوره بقره (2)");
        QTest::newRow("en 114") << "en" << 114u << "chp/en114.txt" << QString("Preface - An-Nas (114)");
        QTest::newRow("en 1") << "en" << 1u << "chp/en1.txt" << QString("Preface - Al-Fatiha (1)");
    }
    void fileAndTitle()
    {
        QFETCH(QString, lng);
        QFETCH(unsigned, chp);
        QFETCH(QString, file);
        QFETCH(QString, title);
        TestApp app(lng);
        // The update's copies, one per language and chapter nearby: only the one named shows.
        for (const char* l : {"fa", "en"})
            for (unsigned c : {chp - 1, chp, chp + 1})
                app.putData(QString("chp/%1%2.txt").arg(l).arg(c), QString("%1 %2\n\nsecond\n").arg(l).arg(c).toUtf8());
        QVERIFY(openAt(chp));
        QCOMPARE(chpInt::ChpInt::fileName(lng, chp), file);
        // Each of the six files names its own language and chapter, so a wrong pick cannot match.
        // The blank line and the final newline must reach the body unchanged.
        const QString expected = QString("%1 %2\n\nsecond\n").arg(lng).arg(chp);
        QCOMPARE(Dta::chpIntTxt, expected);
        QCOMPARE(body(), expected);
        // The leading :: reaches the helper function, which the variable made by QFETCH hides
        // inside this slot.
        QCOMPARE(::title(), title);
        QVERIFY(!screen()->hdr->bHlp);
        QVERIFY(TestApp::toastTexts().isEmpty());
        QVERIFY(screen()->isVisible());
    }

    // Without an update's copy, the copy that ships.
    void shippedCopy()
    {
        TestApp app("en");
        QFile f(QStringLiteral(QV_BINARY_DIR "/dta/chp/en114.txt"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString shipped = QString::fromUtf8(f.readAll());
        QVERIFY(shipped.startsWith("An-Nas, "));
        QVERIFY(openAt(114));
        QCOMPARE(body(), shipped);
        QVERIFY(TestApp::toastTexts().isEmpty());
    }

    void sizes_data()
    {
        QTest::addColumn<QString>("lng");
        QTest::addColumn<QString>("code");
        QTest::addColumn<unsigned>("digit");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("line");
        const int fa[5][2] = {{34, 60}, {38, 67}, {42, 75}, {46, 82}, {51, 90}};
        const int en[5][2] = {{25, 46}, {28, 51}, {31, 57}, {34, 63}, {37, 69}};
        for (int i = 0; i < 5; ++i) {
            const QString code = QString("S%1").arg(i + 1);
            // The numeric setting rises with the code: 40 for S1, 40 + 5 * 2 = 50 for S3, 60 for
            // S5. At S3 the Persian row expects size 42 and line height 75, the English one 31 and
            // 57.
            const unsigned digit = 40 + 5 * unsigned(i);
            QTest::newRow(qPrintable("fa " + code)) << "fa" << code << digit << fa[i][0] << fa[i][1];
            QTest::newRow(qPrintable("en " + code)) << "en" << code << digit << en[i][0] << en[i][1];
        }
    }
    void sizes()
    {
        QFETCH(QString, lng);
        QFETCH(QString, code);
        QFETCH(unsigned, digit);
        QFETCH(int, size);
        QFETCH(int, line);
        TestApp app(lng);
        Stn::fntSiz = code;
        Stn::fntSizDgt = digit;
        app.putData("chp/fa2.txt", "متن\n");
        app.putData("chp/en2.txt", "Text\n");
        QVERIFY(openAt(2));
        TextField* f = screen()->bdy->sharh->tlfText;
        QCOMPARE(f->fontSize(), qreal(size));
        QCOMPARE(f->lineHeight(), qreal(line));
        QCOMPARE(f->align(), TextField::Align::Justify);
        QCOMPARE(f->direction(), lng == "fa" ? Qt::RightToLeft : Qt::LeftToRight);
    }

    void shareAndCopy_data()
    {
        QTest::addColumn<QString>("lng");
        QTest::addColumn<QString>("toast");
        QTest::newRow("fa") << "fa" << QString("در کلیپبورد ذخیره شد");
        QTest::newRow("en") << "en" << QString("Copied to Clipboard");
    }
    void shareAndCopy()
    {
        QFETCH(QString, lng);
        QFETCH(QString, toast);
        TestApp app(lng);
        app.putData("chp/" + lng + "113.txt", "First.\n\nSecond.\n");
        QVERIFY(openAt(113));
        // The shared text is the title, a carriage return, two line feeds, then the body with its
        // final newline kept.
        const QString expected = ::title() + "\r\n\nFirst.\n\nSecond.\n";
        // No share service: the clipboard and the notice.
        Shr::isSupported = false;
        QGuiApplication::clipboard()->clear();
        emit screen()->ftr->bShr->down(QPointF());
        TestApp::run(300);
        QCOMPARE(QGuiApplication::clipboard()->text(), expected);
        QCOMPARE(TestApp::toastTexts(), QStringList{toast});
        // The share sheet: the same text, no notice, the screen unchanged.
        TestApp::run(6000);
        ShareSheet::setAvailableForTests(true);
        // Has to follow the switch above: this call is what turns Shr::isSupported, set to false
        // earlier, back to true.
        Shr::init();
        QVERIFY(Shr::isSupported);
        const int sheets = ShareSheet::last().count;
        emit screen()->ftr->bShr->down(QPointF());
        TestApp::run(300);
        QCOMPARE(ShareSheet::last().count, sheets + 1);
        QCOMPARE(ShareSheet::last().text, expected);
        // Holds because the 6000 ms run before this second press gave the first notice time to go.
        QVERIFY(TestApp::toastTexts().isEmpty());
        QCOMPARE(TestApp::curId(), QString("chpInt"));
    }

    // A file that is missing, not UTF-8 or unreadable shows an empty body and a notice, never
    // the text of the chapter shown before; title, share and back still work.
    void unreadable_data()
    {
        QTest::addColumn<QString>("lng");
        QTest::addColumn<QByteArray>("bytes"); // empty: no file
        QTest::addColumn<QString>("toast");
        QTest::newRow("fa missing") << "fa" << QByteArray() << QString("پیشگفتار یافت نشد");
        QTest::newRow("en missing") << "en" << QByteArray() << QString("Preface not found");
        // The literal is split because "f" is a hex digit and would be read as part of the \xE9
        // escape. The byte E9 opens a three-byte UTF-8 sequence, and the "f" after it cannot
        // continue one.
        QTest::newRow("en not UTF-8") << "en" << QByteArray("Pr\xE9" "face\n") << QString("Preface not found");
    }
    void unreadable()
    {
        QFETCH(QString, lng);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, toast);
        TestApp app(lng);
        // Chapter 6 has no introduction in either language.
        app.putData("chp/" + lng + "110.txt", "Earlier chapter.\n");
        if (!bytes.isEmpty())
            app.putData("chp/" + lng + "6.txt", bytes);
        // Chapter 110 comes first so that the body and Dta::chpIntTxt hold real text. Without it,
        // the empty values expected for chapter 6 would prove nothing about old text being
        // cleared.
        QVERIFY(openAt(110));
        QCOMPARE(body(), QString("Earlier chapter.\n"));
        Mov::bck();
        TestApp::run(600);
        QVERIFY(openAt(6));
        QCOMPARE(Dta::chpIntTxt, QString());
        QCOMPARE(body(), QString());
        QCOMPARE(TestApp::toastTexts(), QStringList{toast});
        QVERIFY(::title().endsWith("(6)"));
        screen()->hardBck();
        TestApp::run(600);
        QCOMPARE(TestApp::curId(), QString("hme"));
    }

    void tableOnceFileEveryTime()
    {
        TestApp app("en");
        app.putData("chp/en112.txt", "One.\n");
        QVERIFY(openAt(112));
        QCOMPARE(::title(), QString("Preface - Al-Ikhlas (112)"));
        Mov::bck();
        TestApp::run(600);
        // A new table and a new file: the table held is kept, the file read again.
        app.putData("pge/chpInt/txt.xml",
                    "<text><exist>yes</exist><txt><pishgoftar><en>Other</en><fa>x</fa></pishgoftar></txt></text>");
        app.putData("chp/en112.txt", "Two.\n");
        QVERIFY(openAt(112));
        // The new table's English word is "Other", so an unchanged title shows that the table was
        // not read again, while the body must go from "One." to "Two."
        QCOMPARE(::title(), QString("Preface - Al-Ikhlas (112)"));
        QCOMPARE(body(), QString("Two.\n"));
    }

    // Back, by the button and by the hardware key: the wait cover at once, then the reader at
    // its chapter and verse, scrolled as it was, with the history as before.
    void back_data()
    {
        QTest::addColumn<bool>("hardware");
        QTest::newRow("button") << false;
        QTest::newRow("hardware key") << true;
    }
    void back()
    {
        QFETCH(bool, hardware);
        TestApp app;
        seenTips();
        Stn::shwLng = "fa";
        TestApp::openReader(2, 1);
        QCOMPARE(TestApp::curId(), QString("shw"));
        verseText()->setY(-10);
        const QStringList before = TestApp::history();
        // The marker of verse 1, double tapped.
        const QString marker = "(پیشگفتار این سوره)";
        const int i = int(verseText()->tlfText->text().indexOf(marker));
        QVERIFY2(i >= 0, "verse 1 of chapter 2 carries the marker");
        // The fifth character lies inside the marker, so the centre of its box is a point that
        // hits the marker and not its edge. The next line takes that point from the field to the
        // scene and on to the viewport, which receives the click.
        const QRectF r = verseText()->tlfText->charBoundaries(i + 4);
        const QPoint p = app.main->mapFromScene(verseText()->tlfText->mapToScene(r.center()));
        QTest::mouseDClick(app.main->viewport(), Qt::LeftButton, {}, p);
        TestApp::run(400);
        TestApp::run(600);
        QCOMPARE(TestApp::curId(), QString("chpInt"));
        QCOMPARE(::title(), QString("پیشگفتار سوره بقره (2)"));
        QCOMPARE(TestApp::history(), before + QStringList{"chpInt"});
        // Baseline for the cover: hidden here, then visible right after Back with no time run in
        // between, while the page id is still "chpInt".
        QVERIFY(!screen()->bdy->wait->isVisible());
        if (hardware)
            screen()->hardBck();
        else
            emit screen()->ftr->bBck->down(QPointF());
        QVERIFY(screen()->bdy->wait->isVisible());
        QCOMPARE(TestApp::curId(), QString("chpInt"));
        TestApp::run(300);
        TestApp::run(600);
        QCOMPARE(TestApp::curId(), QString("shw"));
        QCOMPARE(QString("%1:%2").arg(Sel::chpNum).arg(Sel::verNum), QString("2:1"));
        // The verse text is looked up again here, because a pointer kept from before the trip
        // could belong to a reader that is gone.
        QCOMPARE(verseText()->offset(), -10.0);
        QCOMPARE(TestApp::history(), before);
    }
};

// Supplies main(), which runs the private slots. The moc include after it is needed because a
// Q_OBJECT class defined in a .cpp file must have its generated code compiled in that same file.
QTEST_MAIN(TstChpInt)
#include "tst_chp_int.moc"
