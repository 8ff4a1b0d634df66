/*
 * Checks that one call, AppHolders::resetAll(), brings the app's global state back to its start
 * values. state() turns a hand-kept list of static fields into text, dirty() changes them, and the
 * first test compares snapshots from before the change, after it and after the reset. The second
 * test scans the headers under src for public static fields and fails when one is absent from that
 * list, so a new field has to be entered in state() and dirty() as well as in the reset. The last
 * test covers what these snapshots don't show: listeners and work still waiting on the clock.
 */
#include "app/App.h"
#include "app/AppHolders.h"
#include "app/Main.h"
#include "app/_maskInv/MaskInv.h"
#include "app/serWrd/Typ.h"
#include "ast/Anm.h"
#include "ast/Bck.h"
#include "ast/Dta.h"
#include "ast/Dwn.h"
#include "ast/Evt.h"
#include "ast/Ext.h"
#include "ast/Fav.h"
#include "ast/FstRun.h"
#include "ast/Hlp.h"
#include "ast/Int.h"
#include "ast/Liv.h"
#include "ast/Lod.h"
#include "ast/Nws.h"
#include "ast/Ofl.h"
#include "ast/Ops.h"
#include "ast/PgeMnu.h"
#include "ast/Pkg.h"
#include "ast/PkgPlayer.h"
#include "ast/Pth.h"
#include "ast/Ref.h"
#include "ast/Sel.h"
#include "ast/Ser.h"
#include "ast/Shr.h"
#include "ast/ShwPlayer.h"
#include "ast/Snd.h"
#include "ast/StgTxt.h"
#include "ast/Stn.h"
#include "ast/Upd.h"
#include "ast/Url.h"
#include "ast/WrdMnu.h"
#include "plat/Browser.h"
#include "plat/Clock.h"
#include "plat/ShareSheet.h"
#include "plat/StoragePermission.h"
#include "plat/Xml.h"
#include <QDirIterator>
#include <QFile>
#include <QGraphicsRectItem>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {

// Needs a QDebug output operator for T. The QDebug object is a temporary that ends with its
// statement, so s holds the whole text before it is returned.
template <typename T> QString shown(const T& v)
{
    QString s;
    QDebug(&s) << v;
    return s;
}

QString shown(const Xml& x) { return x.isNull() ? QStringLiteral("null") : x.name(); }

// What the share sheet was last asked, as one text.
QString sheet()
{
    const ShareSheet::Last& l = ShareSheet::last();
    return QStringList{l.text, l.path, l.name, l.type, l.options.title, l.options.arrow, QString::number(l.options.autoScale),
                       QString::number(l.count)}
        .join('|');
}

// The names of what state() lists, as the code names them (Class::field).
QStringList listed;

// Every field of every holder, as text, in one list.
QStringList state()
{
    QStringList out;
    listed.clear();
// #x is the expression as written, so F(Hlp::txt) adds an entry starting Hlp::txt= to out and
// Hlp::txt to listed. The comma operator joins both into one statement, which keeps the two lists
// in step.
#define F(x) out << QStringLiteral(#x "=") + shown(x), listed << QStringLiteral(#x)
    // The platform layer's hooks for tests.
    F(StoragePermission::granted()); F(StoragePermission::requests()); F(ShareSheet::start()); F(sheet());
    F(Browser::last()); F(Browser::count());
    // The holders and services.
    F(Anm::TIME); F(Anm::PGE);
    F(Bck::lst); F(Bck::lstRem);
    F(Dta::pge.size()); F(Dta::qrnChp); F(Dta::qrnSsn); F(Dta::qryDta); F(Dta::qrnJoz);
    F(Dta::tmpEn); F(Dta::qrnChpTtlVer); F(Dta::qrnChpTtlSsn); F(Dta::qrnSadJoz); F(Dta::qrnSadPge);
    F(Dta::qrnFul); F(Dta::qrnSerAry); F(Dta::qrnRutAry); F(Dta::pkgSizSsn); F(Dta::pkgSizVer); F(Dta::pkgSizEng);
    // pkgSiz is a pointer, so it is shown as true or false for pointing at pkgSizSsn instead of as
    // an address. The expression names two fields, and everyHolderIsListed() picks both out of it.
    F(Dta::pkgSiz == &Dta::pkgSizSsn); F(Dta::qrnEn); F(Dta::qrnEnRaw); F(Dta::qrnFaRaw); F(Dta::rutRef);
    F(Dta::qrnWrd); F(Dta::qrnPge); F(Dta::keyVer); F(Dta::sel1Fa); F(Dta::sel1En); F(Dta::thsChp);
    F(Dta::thsChpEn); F(Dta::chpIntTxt);
    F(Dwn::chp); F(Dwn::ver); F(Dwn::percent); F(Dwn::inProgress); F(Dwn::fil); F(Dwn::kind); F(Dwn::address);
    F(Evt::txt);
    F(Ext::lstChp); F(Ext::lstVer);
    F(Fav::lst); F(Fav::pge); F(Fav::sel); F(Fav::chpNum); F(Fav::verNum); F(Fav::filIdx); F(Fav::unreadable);
    F(FstRun::shwTtl);
    F(Hlp::thsPge); F(Hlp::txt);
    F(Int::connected);
    F(Liv::noteFa); F(Liv::noteEn); F(Liv::tried);
    F(Lod::txtData); F(Lod::xmlData);
    F(Nws::rawNwsAry); F(Nws::shouldShow); F(Nws::opsInvalid);
    // A callable has no text form; bool() records only whether one is set. That is why empty
    // lambdas are enough in dirty().
    F(Ofl::sel); F(Ofl::lst); F(Ofl::ttlFil); F(Ofl::pge); F(Ofl::fil); F(bool(Ofl::ftrUpdate));
    F(Ops::op); F(Ops::RutDir);
    F(PgeMnu::sel);
    F(Pkg::autoPressPlus); F(Pkg::lst.size()); F(Pkg::lstSub); F(Pkg::lstSubTtl); F(Pkg::ttlFol); F(Pkg::pge); F(Pkg::sel); F(Pkg::dwnTyp);
    F(Pkg::dwnURL1Failed); F(bool(Pkg::panel));
    F(PkgPlayer::OflFil);
    F(Pth::app); F(Pth::msk); F(bool(Pth::curId)); F(bool(Pth::showHlp)); F(bool(Pth::nwsChanged)); F(bool(Pth::toast));
    F(Ref::chp); F(Ref::ver);
    F(Sel::chpNum); F(Sel::verNum); F(Sel::verTtl); F(Sel::chpAry); F(Sel::verAry); F(Sel::vayAry);
    F(Sel::vayNum); F(Sel::vayChp); F(Sel::vayVer); F(Sel::jozNum); F(Sel::pgeNum); F(Sel::jozAz); F(Sel::jozTa);
    F(Sel::pgeAz); F(Sel::pgeTa); F(Sel::chpNmeFa); F(Sel::chpNmeEn); F(Sel::sel1SrtTyp); F(Sel::serTxt);
    F(Sel::serTxtFa); F(Sel::serTxtEn); F(Sel::serTxtRut); F(Sel::serWrd); F(Sel::serRes); F(Sel::serPge);
    F(Sel::serPgeFa); F(Sel::serPgeEn); F(Sel::serPgeInt); F(Sel::serPgeRut); F(Sel::serSel); F(Sel::wrdNum);
    F(Sel::wrdPge); F(Sel::wrdNme); F(Sel::wrdRut); F(Sel::wrdTtl); F(Sel::wrdSim); F(Sel::wrdVer); F(Sel::wrdSha);
    F(Sel::pkgNum); F(Sel::pkgFilNme); F(Sel::pkgFilTyp); F(Sel::thsPkgTyp); F(Sel::pkgIsSsn); F(Sel::shwTypSet);
    F(Ser::wrdNum); F(Ser::wrdMnuTtl); F(Ser::wrdMnuWrd); F(Ser::wrdMnuRut); F(Ser::typTxtAr); F(Ser::typTxtFa);
    F(Ser::typTxtEn); F(Ser::typTxtRt); F(Ser::wrdTxtRut); F(Ser::serWrdRut); F(Ser::prvChpInt); F(Ser::prvVerInt);
    F(Ser::prvChpRut); F(Ser::prvVerRut); F(Ser::resEnVerIds); F(Ser::resFaVerIds); F(Ser::rutResVerIds);
    F(Ser::rutResWrdRaw); F(Ser::resVerIds); F(Ser::resVerIdsIdx);
    F(Shr::isSupported);
    F(ShwPlayer::OflFil);
    F(Snd::ntvPly); F(Snd::speed); F(Snd::playSession); F(Snd::isPause); F(Snd::chp); F(Snd::ver); F(Snd::fil); F(Snd::plyPos); F(Snd::ttlPlayed);
    F(Snd::litmusTest); F(Snd::lastDeleted); F(Snd::moving); F(Snd::waiting); F(Snd::held);
    F(StgTxt::txt); F(StgTxt::txtFld); F(StgTxt::txtDir); F(StgTxt::defSiz); F(StgTxt::fntSiz); F(StgTxt::fntSizDgt);
    F(Stn::getSettings()); F(Stn::shwMax); F(Stn::timMin); F(Stn::cpyTypAr); F(Stn::cpyTypTr); F(Stn::cpyTypFn);
    F(Stn::intSer);
    F(Upd::oldNum); F(Upd::newNum); F(Upd::tmpNum); F(Upd::tried);
    F(Url::server1Failed);
    F(WrdMnu::sel);
    F(App::isActive); F(bool(App::quit));
    F(Main::w); F(Main::h);
    F(MaskInv::isOn);
    F(Typ::typMode);
#undef F
    return out;
}

// Every field away from its start value.
void dirty(QGraphicsObject* item)
{
    // The values have no meaning beyond differing from the start. A bool that starts true must
    // therefore get false, as here, and a field given its own start value fails the check in
    // resetAllGivesTheStartValues().
    StoragePermission::setGrantedForTests(false);
    StoragePermission::request();
    ShareSheet::setAvailableForTests(true);
    ShareSheet::shareFile(QStringLiteral("/a/b.mp3"), QStringLiteral("b.mp3"), QStringLiteral("audio/*"),
                          {QStringLiteral("t"), false, QRectF(1, 2, 3, 4), QStringLiteral("up")});
    Browser::open(QStringLiteral("https://a.invalid/"));
    const QString x = QStringLiteral("x");
    const QStringList l{x};
    const Xml xml = Xml::parse("<a/>");
    Anm::TIME = Anm::PGE = 0.1;
    Bck::lst = l; Bck::lstRem = x;
    Dta::pge.insert(x, xml);
    Dta::qrnChp = Dta::qrnSsn = Dta::qryDta = Dta::qrnJoz = xml;
    // The loop goes over addresses, because a braced list of the QStringLists themselves would
    // hold copies and leave the fields unchanged.
    for (QStringList* s : {&Dta::tmpEn, &Dta::qrnChpTtlVer, &Dta::qrnChpTtlSsn, &Dta::qrnSadJoz, &Dta::qrnSadPge,
                           &Dta::qrnFul, &Dta::qrnSerAry, &Dta::qrnRutAry, &Dta::pkgSizSsn, &Dta::pkgSizVer,
                           &Dta::pkgSizEng, &Dta::qrnEn, &Dta::qrnEnRaw, &Dta::qrnFaRaw, &Dta::rutRef, &Dta::qrnWrd,
                           &Dta::qrnPge, &Dta::keyVer, &Dta::sel1Fa, &Dta::sel1En, &Dta::thsChp, &Dta::thsChpEn})
        *s = l;
    Dta::pkgSiz = &Dta::pkgSizEng;
    Dta::chpIntTxt = x;
    Dwn::chp = Dwn::ver = 3; Dwn::percent = 42;
    Dwn::inProgress = true; Dwn::fil = Dwn::kind = Dwn::address = x;
    Evt::txt = x;
    Ext::lstChp = Ext::lstVer = 2;
    Fav::lst = l; Fav::pge = Fav::sel = Fav::chpNum = Fav::verNum = Fav::filIdx = 2;
    Fav::unreadable = true;
    FstRun::shwTtl = true;
    Hlp::thsPge = Hlp::txt = x;
    Int::connected = true;
    Liv::noteFa = Liv::noteEn = x; Liv::tried = true;
    Lod::txtData = x; Lod::xmlData = xml;
    Nws::rawNwsAry = l; Nws::shouldShow = Nws::opsInvalid = true;
    Ofl::sel = Ofl::ttlFil = Ofl::pge = 2;
    Ofl::lst = l;
    Ofl::fil = x;
    Ofl::ftrUpdate = [] {};
    Ops::setOp(QStringLiteral("iPhone"));
    PgeMnu::sel = x;
    Pkg::autoPressPlus = Pkg::dwnURL1Failed = true;
    Pkg::lst = {Pkg::Folder{}};
    Pkg::lstSub = Pkg::lstSubTtl = {2};
    Pkg::ttlFol = Pkg::pge = Pkg::sel = 2;
    Pkg::dwnTyp = x;
    Pkg::panel = []() -> PkgPanel* { return nullptr; };
    PkgPlayer::OflFil = ShwPlayer::OflFil = x;
    Pth::app = Pth::msk = item;
    Pth::curId = [] { return QString(); };
    Pth::showHlp = Pth::nwsChanged = [] {};
    Pth::toast = [](const QString&, double) {};
    Ref::chp = Ref::ver = 2;
    Sel::chpNum = Sel::verNum = Sel::verTtl = Sel::vayChp = Sel::vayVer = Sel::jozNum = Sel::pgeNum = 2;
    Sel::chpAry = Sel::verAry = {2};
    Sel::vayAry = {2.0};
    Sel::vayNum = 2;
    for (QString* s : {&Sel::jozAz, &Sel::jozTa, &Sel::pgeAz, &Sel::pgeTa, &Sel::chpNmeFa, &Sel::chpNmeEn,
                       &Sel::sel1SrtTyp, &Sel::serTxt, &Sel::serTxtFa, &Sel::serTxtEn, &Sel::serTxtRut, &Sel::wrdNme,
                       &Sel::wrdRut, &Sel::wrdTtl, &Sel::wrdSim, &Sel::wrdVer, &Sel::wrdSha, &Sel::pkgFilNme,
                       &Sel::pkgFilTyp, &Sel::thsPkgTyp})
        *s = x;
    Sel::serWrd = l;
    Sel::serRes = {2};
    Sel::serPge = Sel::serPgeFa = Sel::serPgeEn = Sel::serPgeInt = Sel::serPgeRut = Sel::serSel = 2;
    Sel::wrdNum = Sel::wrdPge = Sel::pkgNum = 3;
    Sel::pkgIsSsn = Sel::shwTypSet = true;
    Ser::wrdNum = Ser::prvChpInt = Ser::prvVerInt = Ser::prvChpRut = Ser::prvVerRut = 3;
    for (QString* s : {&Ser::wrdMnuTtl, &Ser::wrdMnuWrd, &Ser::wrdMnuRut, &Ser::typTxtAr, &Ser::typTxtFa,
                       &Ser::typTxtEn, &Ser::typTxtRt, &Ser::wrdTxtRut, &Ser::serWrdRut})
        *s = x;
    Ser::resEnVerIds = Ser::resFaVerIds = Ser::rutResVerIds = Ser::resVerIds = {2};
    Ser::rutResWrdRaw = l;
    Ser::resVerIdsIdx = {2};
    Shr::isSupported = true;
    Snd::ntvPly = Snd::playSession = true;
    Snd::isPause = false;
    Snd::speed = 2;
    Snd::chp = Snd::ver = Snd::ttlPlayed = 2;
    Snd::fil = Snd::lastDeleted = x;
    Snd::litmusTest = true;
    Snd::moving = Snd::waiting = Snd::held = true;
    Snd::plyPos = 2;
    StgTxt::txt = StgTxt::txtDir = StgTxt::fntSiz = x;
    StgTxt::txtFld = reinterpret_cast<QWidget*>(item);
    StgTxt::defSiz = StgTxt::fntSizDgt = 40;
    // The split gives twelve entries, the same number as the names everyHolderIsListed() adds by
    // hand for this list: eleven Stn fields and Snd::ntvPly. In state() they form a single entry.
    Stn::setSettings(QStringLiteral("en,2,No,true,On,S5,60,Ver,en,false,2,No").split(','));
    Stn::shwMax = Stn::cpyTypAr = true;
    Stn::cpyTypTr = Stn::cpyTypFn = false;
    Stn::timMin = 5;
    Stn::intSer = x;
    Upd::oldNum = Upd::newNum = Upd::tmpNum = 2; Upd::tried = true;
    Url::server1Failed = true;
    WrdMnu::sel = x;
    App::isActive = false;
    App::quit = [] {};
    Main::w = Main::h = 10;
    MaskInv::isOn = true;
    Typ::typMode = Typ::MODE_AR;
}

// Every public static field of a class in the sources' headers, as Class::field: the state of
// the holders (constants left out).
QStringList staticFields()
{
    // Reads the headers as lines, without a C++ parser. Braces are counted to know when a line
    // stands directly in a class body; a field is found only if its declaration starts with static
    // and ends with a semicolon on one line. Lines inside nested types or inline functions lie
    // deeper and are passed over.
    QStringList out;
    // The ban on semicolons keeps out forward declarations such as class Foo; and the start anchor
    // keeps out enum class. For class Foo : public Bar { the second capture is Foo.
    const QRegularExpression opens(QStringLiteral("^\\s*(class|struct)\\s+(\\w+)\\b[^;]*$"));
    const QRegularExpression args(QStringLiteral("<[^<>]*>"));
    const QRegularExpression name(QStringLiteral("(\\w+)\\s*$"));
    QDirIterator it(QStringLiteral(QV_SOURCE_DIR "/src"), {QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        QString cls;
        bool pub = false;
        // depth is the number of braces open before the current line. clsDepth is the depth at
        // which the class header stood, or -1 outside a class: in a namespace both are 1 at the
        // header, and the members stand at depth 2.
        int depth = 0, clsDepth = -1;
        for (const QString& raw : QString::fromUtf8(f.readAll()).split('\n')) {
            const QString line = raw.section(QStringLiteral("//"), 0, 0).trimmed();
            const QRegularExpressionMatch m = opens.match(line);
            if (clsDepth < 0 && m.hasMatch()) {
                cls = m.captured(2);
                pub = m.captured(1) == QLatin1String("struct");
                clsDepth = depth;
            } else if (clsDepth >= 0 && depth == clsDepth + 1) {
                if (line == QLatin1String("public:"))
                    pub = true;
                else if (line == QLatin1String("private:") || line == QLatin1String("protected:"))
                    pub = false;
                else if (pub && line.startsWith(QLatin1String("static ")) && line.endsWith(';')
                         && !line.contains(QLatin1String("constexpr")) && !line.startsWith(QLatin1String("static const "))
                         && !line.startsWith(QLatin1String("static inline const "))) {
                    QString decl = line.section('=', 0, 0).section('{', 0, 0);
                    decl.remove(';');
                    // Each pass strips one level of template arguments. From static QMap<QString,
                    // QList<int>> a, b the first leaves QMap<QString, QList> and the second QMap
                    // a, b. The comma inside the brackets would otherwise split the type into
                    // false names.
                    while (decl.contains(args))
                        decl.remove(args);
                    // A parenthesis left at this point marks a function declaration. A
                    // std::function<void()> field has lost its parentheses with the template
                    // arguments and is kept. The split then gives one name for each variable
                    // declared together, the last word of each piece.
                    if (!decl.contains('('))
                        for (const QString& piece : decl.split(','))
                            out << cls + QStringLiteral("::") + name.match(piece).captured(1);
                }
            }
            depth += int(line.count('{')) - int(line.count('}'));
            // Needs a closing brace on the line: when a class has its opening brace on the next
            // line, depth still equals clsDepth after the header, and the class would be left
            // before its body began.
            if (clsDepth >= 0 && depth <= clsDepth && line.contains('}'))
                clsDepth = -1;
        }
    }
    out.sort();
    return out;
}

}

// The holders' resets: one call puts every field back to the value the app starts with.
class TstHolders : public QObject {
    Q_OBJECT
    QStringList atStart;

private slots:
    void initTestCase() { atStart = state(); }

    void resetAllGivesTheStartValues()
    {
        // The rectangle on the stack owns the text item and deletes it on leaving the test, so the
        // item lives until the reset and the last comparison are done. A text item is used because
        // it is a QGraphicsObject, which the rectangle is not.
        QGraphicsRectItem parent;
        QGraphicsObject* item = new QGraphicsTextItem(&parent);
        dirty(item);
        const QStringList dirtied = state();
        // Proves the test itself first. A field that dirty() left alone would match the start
        // values at the end even if resetAll() never touched it. value() gives an empty string
        // past the end, so a shorter list fails here instead of reading out of bounds.
        for (int i = 0; i < atStart.size(); ++i)
            QVERIFY2(dirtied.value(i) != atStart.value(i), qPrintable(QStringLiteral("not dirtied: ") + atStart.value(i)));
        AppHolders::resetAll();
        QCOMPARE(state(), atStart);
    }

    // The test above reaches every holder: each public static field of the sources is in its
    // list, the settings through the settings' list.
    void everyHolderIsListed()
    {
        state();
        QSet<QString> named;
        // Finds each Class::field inside a listed expression: bool(Pth::toast) gives Pth::toast
        // and Dta::pge.size() gives Dta::pge.
        const QRegularExpression field(QStringLiteral("\\b([A-Z]\\w*)::(\\w+)"));
        for (const QString& x : std::as_const(listed))
            for (const QRegularExpressionMatch& m : field.globalMatch(x))
                named << m.captured(0);
        // In Stn::getSettings(), with Snd::ntvPly.
        for (const char* f : {"lng", "qryNum", "plyCon", "carMod", "fntSiz", "fntSizDgt", "shwTyp", "shwLng", "fulSiz",
                              "arbRpt", "sleep"})
            named << QStringLiteral("Stn::") + QLatin1String(f);
        named << QStringLiteral("Snd::ntvPly");
        // Not state a test leaves behind: the listeners (the next test), the running app's own
        // objects (their constructors and destructors set and clear them), and the driver of the
        // native player, which each driver clears itself.
        for (const char* f : {"Evt::e", "App::i", "Main::i", "NtvDriver::active"})
            named << QLatin1String(f);
        const QStringList fields = staticFields();
        // Guards the scan. With a wrong source path or a pattern that no longer matches, fields
        // would be empty, nothing would be missing and the test would pass.
        QVERIFY(fields.size() > 150);
        QStringList missing;
        for (const QString& f : fields)
            if (!named.contains(f))
                missing << f;
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not listed: ") + missing.join(' ')));
    }

    void resetAllDropsListenersAndWhatALoadLeftToCome()
    {
        // With the clock under manual control, what the load schedules waits for Clock::advance()
        // and can't fire before the reset.
        Clock::setManual(true);
        int heard = 0;
        int owner = 0;
        Evt::e.add(Evt::SND_EVENT, &owner, [&] { ++heard; });
        Snd::load(1, 1); // a download and its reports follow after a while
        heard = 0;
        AppHolders::resetAll();
        QVERIFY(!Evt::e.has(Evt::SND_EVENT, &owner));
        // The first listener is gone and could not hear a late event. This one, added after the
        // reset, counts what a surviving download or report would still send.
        int later = 0;
        Evt::e.add(Evt::SND_EVENT, &later, [&] { ++later; });
        Clock::advance(1000);
        QCoreApplication::processEvents();
        QCOMPARE(heard, 0);
        QCOMPARE(later, 0);
        // The lambda refers to the local variable later, so it has to leave Evt::e before that
        // variable goes out of scope.
        Evt::e.remove(Evt::SND_EVENT, &later);
    }
};

QTEST_MAIN(TstHolders)
#include "tst_holders.moc"
