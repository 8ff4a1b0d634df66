/*
 * Checks the news text handling from the inside out. The table tests call the NwsHtml functions on
 * plain strings and compare the ranges or addresses they return; the last three tests fill the raw
 * news array, open the screen and look at its body, link button and back history. Two link rules
 * exist side by side: findLinks and read serve the links in the body, while firstLink serves the
 * button and is stricter about the scheme but keeps closing punctuation.
 */
#include "app/Btn.h"
#include "app/Mov.h"
#include "app/nws/BLnk.h"
#include "app/nws/Nws.h"
#include "app/nws/NwsHtml.h"
#include "app/nws/Sharh.h"
#include "ast/Nws.h"
#include "ast/Stn.h"
#include "plat/Browser.h"
#include "plat/TextField.h"
#include "TestApp.h"
#include "app/kit/BBck.h"
#include <QtTest>

using nws::NwsHtml;

namespace {
// Ranges are half-open, start included and end not, so the length is e - s. No links give an empty
// string.
QString matches(const QString& text)
{
    QStringList out;
    for (const auto& [s, e] : NwsHtml::findLinks(text))
        out << text.mid(s, e - s);
    return out.join('|');
}

// Null when another screen is current, and looked up anew at each call because going to help and
// back makes a new screen.
nws::Nws* screen() { return dynamic_cast<nws::Nws*>(TestApp::cur()); }

void openWith(const QString& fa, const QString& en)
{
    // This is the global Nws, which holds the raw fields, not the screen class nws::Nws. The
    // Persian text sits at index 4 and the English at 5; the array must be filled before the
    // screen opens.
    Nws::rawNwsAry = {"", "0", "0", "1-1-2027", fa, en};
    Mov::fwd("nws");
    TestApp::run(1500);
}
}

// The news screen: web addresses found in the text, the markup allow-list, the link button,
// links in the body, and back.
class TstNws : public QObject {
    Q_OBJECT
private slots:
    void linkPattern_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("links");
        QTest::newRow("http, full stop after") << "see http://a.com/x. next" << "http://a.com/x";
        QTest::newRow("https, comma after") << "https://a.com/p?q=1, more" << "https://a.com/p?q=1";
        QTest::newRow("www forms") << "www.a.com and www2.b.org/x" << "www.a.com|www2.b.org/x";
        QTest::newRow("host and path") << "at a.example.com/path! now" << "a.example.com/path";
        // Without a scheme or www, a host counts as a link only when a path follows; the row above
        // has one.
        QTest::newRow("bare host, no path") << "at example.com now" << "";
        QTest::newRow("in parentheses") << "(see http://a.com/x)" << "http://a.com/x";
        // The closing parenthesis stays because its opening one is within the address. In the row
        // above the opening one comes before the address, so the closing one is left out.
        QTest::newRow("own parentheses") << "http://w.org/wiki/Foo_(bar) ok" << "http://w.org/wiki/Foo_(bar)";
        QTest::newRow("capital scheme") << "HTTP://A.COM/x" << "HTTP://A.COM/x";
        QTest::newRow("no word start") << "xhttp://a.com" << "";
        QTest::newRow("guillemets") << "\u00ABhttp://a.com/x\u00BB" << "http://a.com/x";
        QTest::newRow("question mark after") << "is it http://a.com/x?" << "http://a.com/x";
        QTest::newRow("persian around") << "\u0633\u0627\u06CC\u062A http://a.com/x \u0631\u0627" << "http://a.com/x";
        QTest::newRow("two") << "http://a.com/1 http://b.com/2" << "http://a.com/1|http://b.com/2";
        QTest::newRow("no-break space ends") << "http://a.com/x\u00A0y" << "http://a.com/x";
    }
    void linkPattern()
    {
        QFETCH(QString, text);
        QFETCH(QString, links);
        QCOMPARE(matches(text), links);
    }

    void allowList_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("shown");
        // One entry for each link, in order. An empty entry is a link whose text is kept but whose
        // target was refused.
        QTest::addColumn<QStringList>("targets");
        QTest::newRow("script") << "<script>alert('x http://a.com/')</script>Hi" << "Hi" << QStringList();
        QTest::newRow("style") << "<STYLE>p{}</STYLE>Hi" << "Hi" << QStringList();
        QTest::newRow("image") << "<img src=\"http://a.com/x.png\" onerror=\"x()\">Hi" << "Hi" << QStringList();
        QTest::newRow("event attribute") << "<b onclick=\"x()\">Bold</b>" << "Bold" << QStringList();
        QTest::newRow("javascript link") << "<a href=\"javascript:alert(1)\">x</a>" << "x" << QStringList{""};
        QTest::newRow("file link") << "<a href='file:///etc/passwd'>x</a>" << "x" << QStringList{""};
        // The address inside the anchor's text isn't found a second time, so there is one target
        // and not two.
        QTest::newRow("link inside a link") << "<a href=\"http://a.com/\">http://a.com/</a>" << "http://a.com/"
                                            << QStringList{"http://a.com/"};
        QTest::newRow("www href") << "<a href=\"www.a.com\">a</a>" << "a" << QStringList{"http://www.a.com"};
        QTest::newRow("www text") << "visit www.a.com." << "visit www.a.com." << QStringList{"http://www.a.com"};
        QTest::newRow("bare host text") << "visit a.org/xy" << "visit a.org/xy" << QStringList{"http://a.org/xy"};
        // A line feed and a br each give one line break; a paragraph starts on a new line and ends
        // with one.
        QTest::newRow("lines") << "l1\nl2<br>l3<p>para</p>" << "l1\nl2\nl3\npara\n" << QStringList();
        // Entities are decoded without being read as markup again, so the b stays visible text.
        // The zero character is dropped, which leaves the space before it at the end.
        QTest::newRow("entities") << "&lt;b&gt; &amp; &#1587; &#0;" << "<b> & \u0633 " << QStringList();
        QTest::newRow("comment") << "a<!-- <a href=\"http://x.com/\">x</a> -->b" << "ab" << QStringList();
        QTest::newRow("lone bracket") << "1 < 2" << "1 < 2" << QStringList();
        // With no closing tag, everything up to the end counts as script and is dropped.
        QTest::newRow("unclosed script") << "Hi<script>x" << "Hi" << QStringList();
    }
    void allowList()
    {
        QFETCH(QString, html);
        QFETCH(QString, shown);
        QFETCH(QStringList, targets);
        const NwsHtml::Shown s = NwsHtml::read(html);
        QCOMPARE(s.text, shown);
        QStringList got;
        for (const auto& l : s.links) {
            // Positions count in the shown text, not in the markup, and no link may be empty or
            // reach past the end.
            QVERIFY(l.start >= 0 && l.end <= s.text.size() && l.start < l.end);
            got << l.url;
        }
        QCOMPARE(got, targets);
    }

    void boldRange()
    {
        const NwsHtml::Shown s = NwsHtml::read("a <b>bc</b> <i>d</i>");
        // The shown text is "a bc d": b and c are at 2 and 3, so bold is 2 to 4, and d is at 5. In
        // the markup the b would be at 5.
        QCOMPARE(s.bold, (QList<std::pair<int, int>>{{2, 4}}));
        QCOMPARE(s.italic, (QList<std::pair<int, int>>{{5, 6}}));
    }

    void linkButton_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("address");
        // findLinks drops this full stop; firstLink reads on to the next space.
        QTest::newRow("keeps full stop") << "see http://a.com/x. end" << "http://a.com/x.";
        QTest::newRow("www only") << "www.a.com only" << "";
        QTest::newRow("capital scheme") << "HTTP://A.COM/x" << "";
        QTest::newRow("line feed ends") << "a http://a.com/x\nnext" << "http://a.com/x";
        QTest::newRow("end of text") << "a https://a.com/x" << "https://a.com/x";
        // The button's search runs over the raw markup, so the address comes out of the attribute
        // and ends at its quote.
        QTest::newRow("markup ends") << "<a href=\"http://a.com/x\">go</a>" << "http://a.com/x";
        QTest::newRow("other scheme") << "httpx://a.com/" << "";
        QTest::newRow("no host") << "http:// x" << "";
    }
    void linkButton()
    {
        QFETCH(QString, text);
        QFETCH(QString, address);
        QCOMPARE(NwsHtml::firstLink(text), address);
    }

    void parentheses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("coloured");
        QTest::newRow("one, then unclosed") << "a (b) c (d" << "b";
        // An opening parenthesis pairs with the next closing one, without counting depth: from 0
        // to 3 here, which leaves "(a" between them. The rest, " b)", has no opening one. An
        // unclosed parenthesis gives no range.
        QTest::newRow("nested") << "((a) b)" << "(a";
        QTest::newRow("none") << "a b" << "";
        QTest::newRow("two") << "(a)(bc)" << "a|bc";
    }
    void parentheses()
    {
        QFETCH(QString, text);
        QFETCH(QString, coloured);
        QStringList got;
        for (const auto& [s, e] : NwsHtml::parenthesised(text))
            got << text.mid(s, e - s);
        QCOMPARE(got.join('|'), coloured);
    }

    void screenShowsTheNews()
    {
        TestApp app("en");
        TestApp::run(800);
        openWith("\u062e\u0628\u0631", "Read (more) at http://a.com/x. <b>Now</b>");
        nws::Nws* s = screen();
        QVERIFY(s);
        nws::Sharh* b = s->sharh;
        QCOMPARE(b->tlfText->text(), QString("Read (more) at http://a.com/x. Now\n"));
        // Position 6 is the "m" of "more", inside the parentheses; 0 is plain text, and 31 below
        // is the "N" of "Now", counted after the tags are gone.
        QCOMPARE(b->tlfText->formatAt(6).colour, QColor(0x99, 0, 0));
        QCOMPARE(b->tlfText->formatAt(0).colour, QColor(0x15, 0x15, 0x15));
        QVERIFY(*b->tlfText->formatAt(31).bold);
        // A tap on the link in the body opens it; a tap beside it nothing.
        const int at = int(b->tlfText->text().indexOf("a.com"));
        // The centre of one character of the link, at 22 in the text, while the link runs from 15
        // to 29. Taps are given in scene coordinates, hence the mapping.
        const QPointF p = b->tlfText->mapToScene(b->tlfText->charBoundaries(at).center());
        emit b->textMc->tap(b->tlfText->mapToScene(b->tlfText->charBoundaries(1).center()));
        QCOMPARE(Browser::count(), 0);
        emit b->textMc->tap(p);
        QCOMPARE(Browser::last(), QString("http://a.com/x"));
        // The link button holds the address as written, full stop included.
        QVERIFY(s->bLnk->showing());
        QCOMPARE(s->bLnk->address, QString("http://a.com/x."));
        TestApp::run(1500);
        s->bLnk->doBtn();
        TestApp::run(300);
        // One opening from the tap in the body and one from the button.
        QCOMPARE(Browser::count(), 2);
        QCOMPARE(Browser::last(), QString("http://a.com/x."));
    }

    void missingFieldShowsNothing()
    {
        TestApp app("en");
        TestApp::run(800);
        // The array ends at index 4, so the English text is absent. The address in the Persian
        // field shows that this text isn't taken in its place, neither for the body nor for the
        // button.
        Nws::rawNwsAry = {"", "0", "0", "1-1-2027", "http://a.com/"};
        Mov::fwd("nws");
        TestApp::run(1500);
        QCOMPARE(screen()->sharh->tlfText->text(), QString("\n"));
        QVERIFY(!screen()->bLnk->showing());
        QVERIFY(!screen()->bLnk->isVisible());
        QVERIFY(!screen()->bLnk->isActive());
    }

    void backLeadsHome()
    {
        TestApp app("fa");
        TestApp::run(800);
        openWith("www.a.com", "");
        // An address without a scheme is a link in the body but not one for the button.
        QVERIFY(!screen()->bLnk->showing());
        Mov::hlp();
        TestApp::run(1500);
        Mov::bck(); // from help: a new news screen
        TestApp::run(1500);
        QCOMPARE(TestApp::curId(), QString("nws"));
        screen()->hardBck();
        TestApp::run(300);
        QCOMPARE(TestApp::curId(), QString("hme"));
        // Going back takes the news screen off the history, so home is all that remains.
        QCOMPARE(TestApp::history(), QStringList{"hme"});
    }
};

QTEST_MAIN(TstNws)
#include "tst_nws.moc"
