#include "plat/Fonts.h"
#include "plat/TextField.h"
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QtTest>
#include <functional>

// Layouts kept beyond their fields: a field laid out with the same text, formats and box as
// one laid out before shows exactly what that one showed, however much of it had been worked
// out (justification, glyph runs); a field that differs in anything its layout is made of lays
// out its own, even when a layout of the same text was kept just before.
namespace {

const QString WORDS = QString::fromUtf8("به نام خداوند بخشنده مهربان که همه چیز را آفرید و به انسان آموخت آنچه را "
                                        "نمی‌دانست [و او] را 12 بار خواند ");

using Change = std::function<void(TextField&)>;

void base(TextField& f, const QString& text)
{
    f.setFamily(Fonts::ZAR);
    f.setFontSize(28);
    f.setDirection(Qt::RightToLeft);
    f.setAlign(TextField::Align::Justify);
    f.setWordWrap(true);
    f.setAutoSize(TextField::AutoSize::Right);
    f.setWidth(420);
    f.setLineHeight(44);
    f.setText(text);
    TextField::Format red;
    red.colour = QColor(0x990000);
    f.setFormat(10, 30, red);
    TextField::Format small;
    small.size = 20;
    f.setFormat(60, 80, small);
}

struct Shown {
    int lines = 0;
    qreal height = 0;
    QList<QRectF> lineBoxes, charBoxes;
    QImage image;
};

Shown shown(const TextField& f)
{
    Shown s;
    s.lines = f.lineCount();
    s.height = f.height();
    for (int i = 0; i < s.lines; ++i)
        s.lineBoxes << f.lineRect(i);
    for (int i = 0; i < f.length(); i += 7)
        s.charBoxes << f.charBoundaries(i);
    s.image = QImage(480, 1400, QImage::Format_ARGB32);
    s.image.fill(Qt::white);
    QPainter p(&s.image);
    QStyleOptionGraphicsItem option;
    option.exposedRect = f.boundingRect();
    const_cast<TextField&>(f).paint(&p, &option, nullptr);
    return s;
}

void same(const Shown& a, const Shown& b)
{
    QCOMPARE(a.lines, b.lines);
    QCOMPARE(a.height, b.height);
    QCOMPARE(a.lineBoxes, b.lineBoxes);
    QCOMPARE(a.charBoxes, b.charBoxes);
    QVERIFY(a.image == b.image);
}

QString text(int n)
{
    QString t;
    for (int i = 0; i < 5; ++i)
        t += WORDS;
    return t + QString::number(n);
}

} // namespace

class TstTextFieldKept : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(Fonts::loadAll()); }

    void sameInputsShowTheSame()
    {
        const QString t = text(0);
        Shown first, again;
        {
            TextField f;
            base(f, t);
            first = shown(f);
            QVERIFY(first.lines > 3);
        }
        {
            TextField g;
            base(g, t);
            again = shown(g);
        }
        same(first, again);
        // Laid out, changed and changed back: the same again.
        TextField h;
        base(h, t);
        QCOMPARE(h.lineCount(), first.lines);
        h.setWidth(300);
        QVERIFY(h.lineCount() > first.lines);
        h.setWidth(420);
        same(shown(h), first);
    }

    void otherInputsLayOutTheirOwn_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<Change>("change");
        QTest::newRow("width") << 1 << Change([](TextField& f) { f.setWidth(380); });
        QTest::newRow("a range's colour") << 2 << Change([](TextField& f) {
            TextField::Format blue;
            blue.colour = QColor(0x0000AA);
            f.setFormat(40, 50, blue);
        });
        QTest::newRow("a range's size") << 3 << Change([](TextField& f) {
            TextField::Format big;
            big.size = 36;
            f.setFormat(40, 50, big);
        });
        QTest::newRow("the base colour") << 4 << Change([](TextField& f) { f.setColour(QColor(0x006E00)); });
        QTest::newRow("alignment") << 5 << Change([](TextField& f) { f.setAlign(TextField::Align::Center); });
        QTest::newRow("line height") << 6 << Change([](TextField& f) { f.setLineHeight(52); });
        QTest::newRow("indents") << 7 << Change([](TextField& f) { f.setIndents(20, 0); });
        QTest::newRow("margins") << 8 << Change([](TextField& f) { f.setInnerMargins(4, 10, 4, 0); });
        QTest::newRow("paragraph format") << 9 << Change([](TextField& f) { f.setParagraphFormats({{0, 150}}); });
        QTest::newRow("family") << 10 << Change([](TextField& f) { f.setFamily(Fonts::NASKH); });
    }

    void otherInputsLayOutTheirOwn()
    {
        QFETCH(int, row);
        QFETCH(Change, change);
        const QString t = text(row);
        // The changed field first, on a text never laid out before: its own layout.
        Shown own;
        {
            TextField f;
            base(f, t);
            change(f);
            own = shown(f);
        }
        // The unchanged one laid out after it, the latest kept.
        Shown plain;
        {
            TextField g;
            base(g, t);
            plain = shown(g);
        }
        QVERIFY(!(plain.image == own.image) || plain.lineBoxes != own.lineBoxes);
        // The changed one again shows its own, not the unchanged one's.
        TextField h;
        base(h, t);
        change(h);
        same(shown(h), own);
    }
};

QTEST_MAIN(TstTextFieldKept)
#include "tst_textfield_kept.moc"
