/*
 * Exercises an event table in which a handler is filed under an event name and an owner address,
 * and Evt::send calls the handlers of that name while they read the payload from the one shared
 * Evt::txt. The int members serve only as owner addresses. The table outlives each test, so
 * cleanup empties it, and the last test listens on it for the end of a Lod load.
 */
#include "ast/Evt.h"
#include "ast/Lod.h"
#include "TestEnv.h"
#include <QtTest>

class TstEvt : public QObject {
    Q_OBJECT
    int a = 0, b = 0, c = 0;
private slots:
    // Qt Test calls this after every test function. The handlers capture locals by reference, so
    // one left registered would write to a dead stack frame at the next send.
    void cleanup()
    {
        for (const QString& n : {QStringLiteral("x"), QStringLiteral("y"), Evt::LOD_EVENT}) {
            Evt::e.remove(n, &a);
            Evt::e.remove(n, &b);
            Evt::e.remove(n, &c);
        }
    }

    void sendWithoutTextEmptiesThePayload()
    {
        Evt::send("x", "first");
        QCOMPARE(Evt::txt, QString("first"));
        Evt::send("x");
        QCOMPARE(Evt::txt, QString());
    }

    void handlersRunInOrderAndReadNestedPayload()
    {
        QStringList log;
        Evt::e.add("x", &a, [&] {
            log << "A:" + Evt::txt;
            // The nested send runs to its end here and overwrites Evt::txt, which is not restored,
            // so b later reads "inner" too.
            Evt::send("y", "inner");
            log << "A after:" + Evt::txt;
        });
        Evt::e.add("x", &b, [&] { log << "B:" + Evt::txt; });
        Evt::e.add("y", &c, [&] { log << "C:" + Evt::txt; });
        Evt::send("x", "outer");
        QCOMPARE(log, QStringList({"A:outer", "C:inner", "A after:inner", "B:inner"}));
    }

    void registeringTwiceRunsOnceAndKeepsItsPlace()
    {
        QStringList log;
        Evt::e.add("x", &a, [&] { log << "a"; });
        Evt::e.add("x", &b, [&] { log << "b"; });
        // Same event and owner as the first add, so the call is ignored: the old function stays,
        // ahead of b.
        Evt::e.add("x", &a, [&] { log << "a again"; });
        Evt::send("x");
        QCOMPARE(log, QStringList({"a", "b"}));
    }

    void removedHandlersAreNotCalled()
    {
        int calls = 0;
        Evt::e.add("x", &a, [&] { ++calls; Evt::e.remove("x", &b); });
        Evt::e.add("x", &b, [&] { calls += 100; });
        Evt::send("x");
        QCOMPARE(calls, 1); // b was removed by a during the dispatch
        Evt::e.remove("x", &a);
        Evt::send("x");
        QCOMPARE(calls, 1);
        Evt::e.remove("x", &c); // removing one that is not there does nothing
    }

    void handlerAddedDuringDispatchWaitsForTheNextSend()
    {
        int late = 0;
        Evt::e.add("x", &a, [&] { Evt::e.add("x", &b, [&] { ++late; }); });
        Evt::send("x");
        QCOMPARE(late, 0);
        // Now b runs once; a adding it again is a duplicate.
        Evt::send("x");
        QCOMPARE(late, 1);
    }

    void destroyedObjectOwnerIsDropped()
    {
        int calls = 0;
        auto* o = new QObject;
        Evt::e.add("x", o, [&] { ++calls; });
        Evt::send("x");
        delete o;
        Evt::send("x");
        QCOMPARE(calls, 1);
    }

    void lodLoadsTextAndXml()
    {
        TestEnv env;
        env.putData("qrn/2.txt", "2@first@second");
        env.putData("pge/hlp/txt.xml", "\xEF\xBB\xBF<text><exist>yes</exist><ttl><fa>x</fa><en>Help</en></ttl></text>");
        QStringList heard;
        Evt::e.add(Evt::LOD_EVENT, &a, [&] { heard << Evt::txt; });

        Lod::load("qrn/2.txt");
        QVERIFY(Lod::txtData.isEmpty()); // completes after the call returns
        // Runs the event loop until the load reports.
        QTRY_COMPARE(heard.size(), 1);
        QCOMPARE(heard.first(), QString("lod_Complete"));
        QCOMPARE(Lod::txtData, QString("2@first@second"));

        Lod::load("pge/hlp/txt.xml");
        QTRY_COMPARE(heard.size(), 2);
        QCOMPARE(Lod::xmlData.at({"ttl", "en"}).text(), QString("Help"));
    }
};

QTEST_MAIN(TstEvt)
#include "tst_evt.moc"
