#include "plat/Xml.h"
#include <QtTest>

class TstXml : public QObject {
    Q_OBJECT
    static QByteArray nested(int depth)
    {
        return QByteArray("<a>").repeated(depth) + "x" + QByteArray("</a>").repeated(depth);
    }
private slots:
    // Nesting is bounded: up to the bound a document parses, past it (however far) it does not,
    // and neither the parse nor freeing the tree runs out of stack.
    void nestingIsBounded_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<bool>("parses");
        QTest::newRow("at the bound") << Xml::MAX_DEPTH << true;
        QTest::newRow("one past") << Xml::MAX_DEPTH + 1 << false;
        QTest::newRow("150000 deep") << 150000 << false;
    }
    void nestingIsBounded()
    {
        QFETCH(int, depth);
        QFETCH(bool, parses);
        QString err;
        const Xml x = Xml::parse(nested(depth), &err);
        QCOMPARE(!x.isNull(), parses);
        QCOMPARE(err.isEmpty(), parses);
        if (parses) {
            Xml leaf = x;
            for (int i = 1; i < depth; ++i)
                leaf = leaf.child("a");
            QCOMPARE(leaf.text(), QString("x"));
        }
    }

    // A handle on an inner element keeps its subtree when the document around it is freed.
    void innerElementOutlivesItsDocument()
    {
        Xml inner;
        {
            const Xml doc = Xml::parse("<r><a><b>one</b><b>two</b></a><c/></r>");
            inner = doc.child("a");
        }
        QCOMPARE(inner.children("b").size(), 2);
        QCOMPARE(inner.children("b").last().text(), QString("two"));
    }
};

QTEST_MAIN(TstXml)
#include "tst_xml.moc"
