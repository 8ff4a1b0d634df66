#include "app/App.h"
#include "app/AppHolders.h"
#include "app/Main.h"
#include "app/_maskInv/MaskInv.h"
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
#include "ast/Ops.h"
#include "ast/PgeMnu.h"
#include "ast/Pkg.h"
#include "ast/Pth.h"
#include "ast/Ref.h"
#include "ast/Sel.h"
#include "ast/Ser.h"
#include "ast/Shr.h"
#include "ast/Snd.h"
#include "ast/StgTxt.h"
#include "ast/Stn.h"
#include "ast/Upd.h"
#include "ast/Url.h"
#include "ast/WrdMnu.h"
#include "plat/Clock.h"
#include "plat/Xml.h"
#include <QGraphicsRectItem>
#include <QtTest>

namespace {

template <typename T> QString shown(const T& v)
{
    QString s;
    QDebug(&s) << v;
    return s;
}

QString shown(const Xml& x) { return x.isNull() ? QStringLiteral("null") : x.name(); }

// Every field of every holder, as text, in one list.
QStringList state()
{
    QStringList out;
#define F(x) out << QStringLiteral(#x "=") + shown(x)
    F(Anm::TIME); F(Anm::PGE);
    F(Bck::lst); F(Bck::lstRem);
    F(Dta::pge.size()); F(Dta::qrnChp); F(Dta::qrnSsn); F(Dta::qryDta); F(Dta::qrnJoz);
    F(Dta::tmpEn); F(Dta::qrnChpTtlVer); F(Dta::qrnChpTtlSsn); F(Dta::qrnSadJoz); F(Dta::qrnSadPge);
    F(Dta::qrnFul); F(Dta::qrnSerAry); F(Dta::qrnRutAry); F(Dta::pkgSizSsn); F(Dta::pkgSizVer); F(Dta::pkgSizEng);
    F(Dta::pkgSiz == &Dta::pkgSizSsn); F(Dta::qrnEn); F(Dta::qrnEnRaw); F(Dta::qrnFaRaw); F(Dta::rutRef);
    F(Dta::qrnWrd); F(Dta::qrnPge); F(Dta::keyVer); F(Dta::sel1Fa); F(Dta::sel1En); F(Dta::thsChp);
    F(Dta::thsChpEn); F(Dta::chpIntTxt);
    F(Dwn::chp); F(Dwn::ver); F(Dwn::percent);
    F(Evt::txt);
    F(Ext::lstChp); F(Ext::lstVer);
    F(Fav::lst); F(Fav::pge); F(Fav::sel); F(Fav::chpNum); F(Fav::verNum); F(Fav::filIdx);
    F(FstRun::shwTtl);
    F(Hlp::thsPge); F(Hlp::txt);
    F(Int::connected);
    F(Liv::noteFa); F(Liv::noteEn); F(Liv::tried);
    F(Lod::txtData); F(Lod::xmlData);
    F(Nws::rawNwsAry); F(Nws::shouldShow); F(Nws::opsInvalid);
    F(Ops::op); F(Ops::RutDir);
    F(PgeMnu::sel);
    F(Pkg::autoPressPlus);
    F(Pth::app); F(Pth::msk); F(bool(Pth::curId)); F(bool(Pth::showHlp)); F(bool(Pth::nwsChanged));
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
    F(Snd::ntvPly); F(Snd::speed); F(Snd::playSession); F(Snd::isPause); F(Snd::chp); F(Snd::ver);
    F(StgTxt::txt); F(StgTxt::txtFld); F(StgTxt::txtDir); F(StgTxt::defSiz); F(StgTxt::fntSiz); F(StgTxt::fntSizDgt);
    F(Stn::getSettings()); F(Stn::shwMax); F(Stn::timMin); F(Stn::cpyTypAr); F(Stn::cpyTypTr); F(Stn::cpyTypFn);
    F(Stn::intSer);
    F(Upd::oldNum); F(Upd::newNum); F(Upd::tmpNum); F(Upd::tried);
    F(Url::server1Failed);
    F(WrdMnu::sel);
    F(App::isActive); F(bool(App::quit));
    F(Main::w); F(Main::h);
    F(MaskInv::isOn);
#undef F
    return out;
}

// Every field away from its start value.
void dirty(QGraphicsObject* item)
{
    const QString x = QStringLiteral("x");
    const QStringList l{x};
    const Xml xml = Xml::parse("<a/>");
    Anm::TIME = Anm::PGE = 0.1;
    Bck::lst = l; Bck::lstRem = x;
    Dta::pge.insert(x, xml);
    Dta::qrnChp = Dta::qrnSsn = Dta::qryDta = Dta::qrnJoz = xml;
    for (QStringList* s : {&Dta::tmpEn, &Dta::qrnChpTtlVer, &Dta::qrnChpTtlSsn, &Dta::qrnSadJoz, &Dta::qrnSadPge,
                           &Dta::qrnFul, &Dta::qrnSerAry, &Dta::qrnRutAry, &Dta::pkgSizSsn, &Dta::pkgSizVer,
                           &Dta::pkgSizEng, &Dta::qrnEn, &Dta::qrnEnRaw, &Dta::qrnFaRaw, &Dta::rutRef, &Dta::qrnWrd,
                           &Dta::qrnPge, &Dta::keyVer, &Dta::sel1Fa, &Dta::sel1En, &Dta::thsChp, &Dta::thsChpEn})
        *s = l;
    Dta::pkgSiz = &Dta::pkgSizEng;
    Dta::chpIntTxt = x;
    Dwn::chp = Dwn::ver = 3; Dwn::percent = 42;
    Evt::txt = x;
    Ext::lstChp = Ext::lstVer = 2;
    Fav::lst = l; Fav::pge = Fav::sel = Fav::chpNum = Fav::verNum = Fav::filIdx = 2;
    FstRun::shwTtl = true;
    Hlp::thsPge = Hlp::txt = x;
    Int::connected = true;
    Liv::noteFa = Liv::noteEn = x; Liv::tried = true;
    Lod::txtData = x; Lod::xmlData = xml;
    Nws::rawNwsAry = l; Nws::shouldShow = Nws::opsInvalid = true;
    Ops::setOp(QStringLiteral("iPhone"));
    PgeMnu::sel = x;
    Pkg::autoPressPlus = true;
    Pth::app = Pth::msk = item;
    Pth::curId = [] { return QString(); };
    Pth::showHlp = Pth::nwsChanged = [] {};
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
    Snd::chp = Snd::ver = 2;
    StgTxt::txt = StgTxt::txtDir = StgTxt::fntSiz = x;
    StgTxt::txtFld = reinterpret_cast<QWidget*>(item);
    StgTxt::defSiz = StgTxt::fntSizDgt = 40;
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
        QGraphicsRectItem parent;
        QGraphicsObject* item = new QGraphicsTextItem(&parent);
        dirty(item);
        const QStringList dirtied = state();
        for (int i = 0; i < atStart.size(); ++i)
            QVERIFY2(dirtied.value(i) != atStart.value(i), qPrintable(QStringLiteral("not dirtied: ") + atStart.value(i)));
        AppHolders::resetAll();
        QCOMPARE(state(), atStart);
    }

    void resetAllDropsListenersAndWhatALoadLeftToCome()
    {
        Clock::setManual(true);
        int heard = 0;
        int owner = 0;
        Evt::e.add(Evt::SND_EVENT, &owner, [&] { ++heard; });
        Snd::load(1, 1); // a download and its reports follow after a while
        heard = 0;
        AppHolders::resetAll();
        QVERIFY(!Evt::e.has(Evt::SND_EVENT, &owner));
        int later = 0;
        Evt::e.add(Evt::SND_EVENT, &later, [&] { ++later; });
        Clock::advance(1000);
        QCoreApplication::processEvents();
        QCOMPARE(heard, 0);
        QCOMPARE(later, 0);
        Evt::e.remove(Evt::SND_EVENT, &later);
    }
};

QTEST_MAIN(TstHolders)
#include "tst_holders.moc"
