// render: draws screens of the app, as a fresh start that has moved to them shows them, into
// PNG files of the 600 x 1000 design space, headless and on the manual clock; with --check it
// checks that every text on them fits its place and is in the interface language.
//
//   render --out DIR [--lang fa|en] [--chapter N] [--verse N] [--mode M] [--tips] [--reader LOOK] [--audio MP3]
//          [--about vlt|tmr] [--news FILE] [--store [list|choose|panel|player]] [--query TEXT] [--select N]
//          [--page N] [--drag DX] [--type DIGITS] [--favs] [--ask] [--end] [--check] [ID...]
//   render --check [the same options, --out left out to draw nothing] [ID...]
//   render --out DIR [--lang fa|en] --help KEY
//   render --out DIR --help-page LABEL
//
// With no ID every screen is drawn; with no --lang both languages. The files are named
// DIR/<id>_<lang>.png. --chapter and --verse choose the verse the reader and the pads open at
// (2:255 unless given); --mode sets the reader's display mode (ar, arfa, fa or en; arfa unless
// given) and names its picture DIR/shw_<mode>_<lang>.png; --tips lets the first-use tips show,
// which are otherwise taken as seen.
// --reader draws the reader ("shw") with its audio-source selector open (sndSel), as the idle
// cover's first tap opens it, in car mode (car), or with its info, page or word menu (infMnu,
// pgeMnu, wrdMnu) or its share dialog (txtCpy) open; the file is then DIR/shw_<look>_<lang>.png.
// --audio stores the MP3 file as the audio of the reader's verse and draws the reader once it
// plays it (the in-app player, the board up).
// --about draws the About screen ("abt") with its product panel (vlt) or its live-class panel
// (tmr) open, into DIR/abt_<vlt|tmr>_<lang>.png; --news gives the news screen ("nws") the text
// of FILE as the news item, in both languages, and home ("hme") shows it unread (badge and
// banner).
// --store puts sample offline packages in the audio store; "choose" draws the saved-package
// list with its download panel open on a chapter, "panel" with it mid-download, "player" the
// package screen with its player open (DIR/<id>_<look>_<lang>.png).
// --type presses the digits on a number pad (verNum, jozNum, pgeNum), into
// DIR/<id>_<digits>_<lang>.png; --favs gives the favourites list sample entries; --ask opens
// the delete question of the favourites list or, with --store, of the package screens (the
// second row chosen), into DIR/<id>_ask_<lang>.png; --end scrolls the screen's scrolling
// lists to their end (DIR/<id>_end_<lang>.png).
// --page N turns a search result screen to page N by its Next button; --drag DX then drags the
// label of the row --select N (1 unless given) sideways by DX design units with the mouse, as a
// finger would, and draws it where the drag leaves it (DIR/<id>_drag_<lang>.png).
// --check runs the layout check (LayoutCheck) on each screen once it is drawn and prints each
// fault as "<picture name>: <field>: <what> by <units>"; a run with a fault exits with 1.
// --help KEY draws the help screen ("hlp") opened on that help page key, into
// DIR/hlp_<KEY>_<lang>.png. --help-page LABEL draws the whole help page of that label
// ("stn_en"), all its height, at the design scale, into DIR/help-<LABEL>.png; its source's
// errors are printed, and make the run fail after the picture is written.
// The app runs on a temporary storage folder; the data set is the build's (or QURANVELUN_DATA).
// Each screen is drawn by a run of its own, so no picture depends on the one before it.
#include "LayoutCheck.h"
#include "PkgLook.h"
#include "app/App.h"
#include "app/Btn.h"
#include "app/Main.h"
#include "app/Mov.h"
#include "app/Scr.h"
#include "app/ScrTbl.h"
#include "app/_screenHlp/ScreenHlp.h"
#include "app/abt/Abt.h"
#include "app/hlp/Page.h"
#include "app/hlp/PageView.h"
#include "app/kit/PagedList.h"
#include "app/kit/SerFrm.h"
#include "app/kit/SerRow.h"
#include "app/serWrd/SerWrd.h"
#include "app/serWrd/TypFld.h"
#include "app/shw/Shw.h"
#include "app/shw/bdy/Bdy.h"
#include "app/shw/bdy/player/Player.h"
#include "app/shw/bdy/sndSel/SndSel.h"
#include "app/shw/infMnu/InfMnu.h"
#include "app/shw/pgeMnu/PgeMnu.h"
#include "app/shw/txtCpy/TxtCpy.h"
#include "app/shw/wrdMnu/WrdMnu.h"
#include "app/kit/pad/BKey.h"
#include "app/kit/pad/Dgts.h"
#include "app/favLst/FavLst.h"
#include "app/favLst/ftr/Ftr.h"
#include "app/pkgLst/PkgLst.h"
#include "app/pkgLst/Ftr.h"
#include "app/pkgShw/PkgShw.h"
#include "app/pkgShw/Ftr.h"
#include "app/kit/PagedList.h"
#include "app/kit/PopBtn.h"
#include "ast/Fav.h"
#include "ast/Col.h"
#include "ast/Hlp.h"
#include "ast/Nws.h"
#include "ast/Pge.h"
#include "ast/Pth.h"
#include "ast/Fil.h"
#include "ast/Sel.h"
#include "ast/Dta.h"
#include "ast/Ser.h"
#include "ast/Snd.h"
#include "ast/Stn.h"
#include "ast/Wrd.h"
#include "plat/Clock.h"
#include "plat/Dirs.h"
#include "plat/Fonts.h"
#include "plat/IOSScrollArea.h"
#include "plat/Stage.h"
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>

namespace {
struct Job {
    QString out, lng, id;
    QString reader; // "sndSel", "car", "infMnu", "pgeMnu", "wrdMnu", "txtCpy" or empty
    QString mode;   // the reader's display mode, or empty for the default
    QString about;  // "vlt", "tmr" or empty
    QString news;   // the news item's text, or empty
    QString store;  // "list", "panel", "player" or empty (no sample packages)
    unsigned chp = 2, ver = 255;
    bool tips = false;
    QString audio;
    QString query;    // the query the search screens show
    QString helpKey;  // the help page key of the help screen
    unsigned row = 0; // a result row selected
    bool check = false; // the layout check of what is drawn
    QString type;       // digits typed on a number pad
    bool favs = false;  // sample favourites
    bool ask = false;   // the delete question open
    bool end = false;   // the scrolling lists at their end
    unsigned page = 0; // the result page shown, 1 unless given
    bool drag = false;
    qreal dragBy = 0; // design units, negative to the left
};

void run(int ms)
{
    Clock::advance(ms);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Clock::advance(0);
}

// The mouse on the window at a point of the design space.
void mouse(Main& main, QEvent::Type type, QPointF at)
{
    const QPointF local = main.mapFromScene(at);
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, local, main.viewport()->mapToGlobal(local), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(main.viewport(), &e);
}

// A press on the row's middle, a slow move of dx over a second, a hold and the release, so that
// the label stops where the finger leaves it (or, past an edge, comes back to it).
void dragRow(Main& main, kit::SerRow* row, qreal dx)
{
    const QPointF from = row->mapToScene(row->box().center());
    mouse(main, QEvent::MouseButtonPress, from);
    constexpr int STEPS = 60;
    for (int i = 1; i <= STEPS; ++i) {
        mouse(main, QEvent::MouseMove, from + QPointF(dx * i / STEPS, 0));
        run(Clock::FRAME);
    }
    // Past an edge the label settles under a still finger over a few frames.
    run(Clock::FRAME * 10);
    mouse(main, QEvent::MouseButtonRelease, from + QPointF(dx, 0));
    run(2000);
}

bool put(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// What the window shows, in the design space's own pixels.
QImage picture(Main& main)
{
    QImage img(int(Stage::W), int(Stage::H), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    main.scene()->render(&p, QRectF(0, 0, Stage::W, Stage::H), QRectF(0, 0, Stage::W, Stage::H));
    // Widgets laid over the view (the note's text input), where they stand in the window.
    for (QWidget* w : main.viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisible())
            w->render(&p, w->pos(), QRegion(), QWidget::DrawChildren);
    p.end();
    return img;
}

// One screen in one language, in this process.
int renderOne(const Job& job)
{
    QTemporaryDir tmp;
    if (!tmp.isValid()) {
        std::fprintf(stderr, "render: no temporary folder\n");
        return 1;
    }
    const QString storage = tmp.path() + QStringLiteral("/storage");
    const QString documents = tmp.path() + QStringLiteral("/documents");
    QDir().mkpath(documents);
    if (!put(storage + QStringLiteral("/ZB73/fil/stn.txt"),
             (job.lng + QStringLiteral(",1,Yes,false,") + (job.reader == QLatin1String("car") ? "On" : "Off")
              + QStringLiteral(",S3,50,Taf,") + (job.mode.isEmpty() ? QStringLiteral("arfa") : job.mode)
              + QStringLiteral(",true,0,Yes"))
                 .toUtf8())) {
        std::fprintf(stderr, "render: cannot write the settings into %s\n", qPrintable(storage));
        return 1;
    }
    if (!job.store.isEmpty())
        PkgLook::fill(documents + QStringLiteral("/QuranVelun/"));
    Clock::setManual(true);
    Dirs::set(storage, {}, documents);
    App::quit = [] {};

    int rc = 0;
    {
        Main main;
        main.resize(int(Stage::W), int(Stage::H));
        main.show();
        main.start();
        run(0);
        if (!job.tips) {
            for (const QString& label : ScreenHlp::labels())
                Hlp::add(label);
        }
        Sel::chpNum = job.chp;
        Sel::verNum = job.ver;
        if (!job.news.isEmpty())
            Nws::rawNwsAry = {{}, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1-1-2027"), job.news, job.news};
        if (!job.store.isEmpty())
            PkgLook::prepare();
        if (job.favs)
            Fav::setFavLst({QStringLiteral("2:255"), QStringLiteral("1:1"), QStringLiteral("36:58"), QStringLiteral("114:6")});
        // The root screen shows the root of the first key word, the key-word screen that word.
        Sel::serTxtRut = QStringLiteral("اله");
        if (!job.helpKey.isEmpty())
            Hlp::thsPge = job.helpKey;
        if (job.id == Pge::P_WrdShw) {
            Wrd::load();
            Sel::wrdNum = 1;
        }
        if (!job.query.isEmpty()) {
            Sel::serTxt = Sel::serTxtFa = Sel::serTxtEn = job.query;
            Ser::typTxtAr = Ser::typTxtFa = Ser::typTxtEn = job.query;
            Ser::reset();
            Ser::resetFa();
            Ser::resetEn();
        }
        // The smart results for word --query (a number, 1 unless given) of the chosen verse;
        // the root-form results for the form --query of the root, or for all its forms.
        if (job.id == Pge::P_SerShwInt) {
            Ser::wrdNum = job.query.isEmpty() ? 1 : job.query.toUInt();
            Ser::resetInt();
        } else if (job.id == Pge::P_SerShwRut) {
            if (!Dta::hasAny(Dta::rutRef))
                Dta::rutRef = Dta::readLines(QStringLiteral("rutRef.txt"));
            Ser::wrdTxtRut = job.query;
            Ser::resetRut();
        }
        const Scr* cur = App::thsPge();
        if (!cur || cur->name != job.id)
            Mov::fwd(job.id);
        run(3000);
        if (!job.news.isEmpty() && job.id == Pge::P_Hme && App::thsPge()) {
            // Home with the item unread: its badge and banner, as a fetch that found it shows them.
            Nws::shouldShow = true;
            App::thsPge()->updateNews();
            run(3500);
        }
        if (auto* frm = dynamic_cast<kit::SerFrm*>(App::thsPge())) {
            for (unsigned p = 1; p < job.page && frm->list->hasNext(); ++p) {
                frm->list->bNxt->doBtn();
                run(3000);
            }
        }
        if (job.row > 0 && App::thsPge()) {
            // A touch-down on the row, as a finger selects it.
            if (auto* frm = dynamic_cast<kit::SerFrm*>(App::thsPge()))
                if (kit::SerRow* row = frm->rows().value(int(job.row) - 1))
                    emit row->down(QPointF());
            // On the entry screen: a touch on that field, which brings its keyboard up.
            if (auto* ent = serWrd::SerWrd::current())
                if (serWrd::TypFld* f = ent->fields().value(int(job.row) - 1))
                    emit f->bTyp->down(QPointF());
            run(3000);
        }
        if (job.drag) {
            auto* frm = dynamic_cast<kit::SerFrm*>(App::thsPge());
            kit::SerRow* row = frm ? frm->rows().value(int(std::max(1u, job.row)) - 1) : nullptr;
            if (!row || !row->isVisible()) {
                std::fprintf(stderr, "render: %s shows no row %u to drag\n", qPrintable(job.id), std::max(1u, job.row));
                rc = 1;
            } else {
                dragRow(main, row, job.dragBy);
            }
        }
        if (!job.audio.isEmpty() && job.id == Pge::P_Shw) {
            const QString f = Fil::find(job.chp, job.ver);
            QDir().mkpath(QFileInfo(f).absolutePath());
            if (!QFile::copy(job.audio, f)) {
                std::fprintf(stderr, "render: cannot store %s\n", qPrintable(job.audio));
                rc = 1;
            }
            Sel::shwTypSet = true;
            Stn::plyCon = QStringLiteral("No"); // nothing fetched ahead
            Snd::load(job.chp, job.ver);
            // Playback runs in real time; the clock of the screens moves on once it has started.
            QElapsedTimer waited;
            waited.start();
            while ((Snd::isPause || !Snd::playSession) && waited.elapsed() < 10000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            if (Snd::isPause) {
                std::fprintf(stderr, "render: %s does not play\n", qPrintable(job.audio));
                rc = 1;
            }
            // A second of the verse heard, then a tick of the slider and its move.
            waited.restart();
            while (waited.elapsed() < 1000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            run(1000);
            run(800);
        }
        if (auto* shw = dynamic_cast<shw::Shw*>(App::thsPge()); shw && job.reader == QLatin1String("sndSel")) {
            // What the idle cover's tap does while no audio kind has been chosen.
            shw::Player* p = shw->bdy->player;
            p->topCvr->hide();
            shw->bdy->sndSel->show();
            p->btnStt->show();
            p->btnBck->show();
            run(1000);
        }
        if (auto* shw = dynamic_cast<shw::Shw*>(App::thsPge())) {
            // The menus and the share dialog, as their buttons and double taps open them.
            kit::Overlay* over = job.reader == QLatin1String("infMnu")   ? static_cast<kit::Overlay*>(shw->infMnu)
                                 : job.reader == QLatin1String("pgeMnu") ? static_cast<kit::Overlay*>(shw->pgeMnu)
                                 : job.reader == QLatin1String("wrdMnu") ? static_cast<kit::Overlay*>(shw->wrdMnu)
                                 : job.reader == QLatin1String("txtCpy") ? static_cast<kit::Overlay*>(shw->txtCpy)
                                                                         : nullptr;
            if (over) {
                Ser::wrdNum = 1;
                over->show();
                run(1500);
            }
        }
        if (!job.type.isEmpty()) {
            // The digits pressed one after another on the pad's keys.
            kit::pad::Dgts* keys = nullptr;
            QList<QGraphicsItem*> todo{App::thsPge()};
            while (!todo.isEmpty() && !keys) {
                QGraphicsItem* it = todo.takeFirst();
                if (!it)
                    continue;
                keys = dynamic_cast<kit::pad::Dgts*>(it);
                todo += it->childItems();
            }
            if (!keys) {
                std::fprintf(stderr, "render: %s has no number keys\n", qPrintable(job.id));
                rc = 1;
            }
            for (QChar d : job.type)
                if (keys && d.isDigit()) {
                    emit keys->b[d.digitValue()]->down(QPointF());
                    run(600);
                }
            run(1500);
        }
        if (job.ask) {
            // The delete question, as the footer's delete key asks it (on the package screens
            // for the second row).
            Btn* del = nullptr;
            if (auto* fav = favLst::FavLst::current()) {
                del = fav->ftr->bDel;
            } else if (auto* lst = pkgLst::PkgLst::current()) {
                lst->tapRow(2);
                del = lst->ftr->bDel;
            } else if (auto* shw = pkgShw::PkgShw::current()) {
                shw->itm->select(2);
                del = shw->ftr->bDel;
            }
            run(600);
            if (!del) {
                std::fprintf(stderr, "render: %s asks nothing\n", qPrintable(job.id));
                rc = 1;
            } else {
                del->doBtn();
                run(2000);
            }
        }
        if (job.end && App::thsPge()) {
            // Every scrolling list of the screen at its end, as a finger leaves it there.
            QList<QGraphicsItem*> todo{App::thsPge()};
            while (!todo.isEmpty()) {
                QGraphicsItem* it = todo.takeFirst();
                todo += it->childItems();
                if (auto* area = dynamic_cast<IOSScrollArea*>(it); area && area->item()) {
                    if (area->scrollType() & IOSScrollArea::VERTICAL)
                        area->item()->setY(std::min(area->startPos(Qt::Vertical), area->endPos(Qt::Vertical)));
                    if (area->scrollType() & IOSScrollArea::HORIZONTAL)
                        area->item()->setX(std::min(area->startPos(Qt::Horizontal), area->endPos(Qt::Horizontal)));
                }
            }
            run(100);
        }
        if (auto* about = dynamic_cast<abt::Abt*>(App::thsPge()); about && !job.about.isEmpty()) {
            about->openPanel(job.about == QLatin1String("vlt") ? abt::Abt::Product : abt::Abt::Live);
            run(1500);
        }
        const QString storeLook = job.store == QLatin1String("list") ? QString() : job.store;
        if (!PkgLook::apply(storeLook, run)) {
            std::fprintf(stderr, "render: %s has no look %s\n", qPrintable(job.id), qPrintable(storeLook));
            rc = 1;
        }
        cur = App::thsPge();
        QString name = job.id;
        for (const QString& look : {job.mode, job.reader, job.about, storeLook, job.helpKey, job.type,
                                    job.drag ? QStringLiteral("drag") : QString()})
            if (!look.isEmpty())
                name += '_' + look;
        if (job.ask)
            name += QStringLiteral("_ask");
        if (job.end)
            name += QStringLiteral("_end");
        name += '_' + job.lng;
        const QString path = QDir(job.out).filePath(name + QStringLiteral(".png"));
        if (!rc && (!cur || cur->name != job.id)) {
            std::fprintf(stderr, "render: moving to %s shows %s\n", qPrintable(job.id),
                         cur ? qPrintable(cur->name) : "no screen");
            rc = 1;
        }
        if (!rc && !job.out.isEmpty()) {
            if (!picture(main).save(path)) {
                std::fprintf(stderr, "render: cannot write %s\n", qPrintable(path));
                rc = 1;
            } else {
                std::printf("%s\n", qPrintable(path));
            }
        }
        if (!rc && job.check) {
            const QList<LayoutCheck::Fault> faults = LayoutCheck::run(main.scene(), job.lng);
            for (const LayoutCheck::Fault& f : faults)
                std::printf("%s: %s\n", qPrintable(name), qPrintable(f.text()));
            if (!faults.isEmpty())
                rc = 1;
        }
        std::fflush(stdout);
    }
    Snd::destroy();
    run(0);
    Pth::app = nullptr;
    App::i = nullptr;
    App::quit = nullptr;
    Dirs::set({}, {}, {});
    Clock::setManual(false);
    return rc;
}

// The whole help page of a label, at the design scale.
int renderPage(const QString& out, const QString& label)
{
    if (!hlp::Page::exists(label)) {
        std::fprintf(stderr, "render: no help page %s\n", qPrintable(label));
        return 1;
    }
    Fonts::loadAll();
    const hlp::Page page = hlp::Page::load(label);
    QGraphicsScene scene;
    auto* view = new hlp::PageView(page);
    scene.addItem(view);
    const QRectF r(0, 0, hlp::PageView::W, std::ceil(view->height()));
    QImage img(r.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    // On the app's own background.
    img.fill(Col::toColor(Col::Zard_L));
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    scene.render(&p, QRectF(QPointF(0, 0), r.size()), r);
    p.end();
    const QString path = QDir(out).filePath(QStringLiteral("help-") + label + QStringLiteral(".png"));
    if (!img.save(path)) {
        std::fprintf(stderr, "render: cannot write %s\n", qPrintable(path));
        return 1;
    }
    std::printf("%s\n", qPrintable(path));
    for (const QString& e : page.errors)
        std::fprintf(stderr, "render: %s\n", qPrintable(e));
    return page.errors.isEmpty() ? 0 : 1;
}
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QURANVELUN_NATIVE_PLAYER"))
        qputenv("QURANVELUN_NATIVE_PLAYER", "0");
    QApplication a(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quranvelun"));

    QCommandLineParser cl;
    cl.setApplicationDescription(QStringLiteral("Draws screens of the app into PNG files <out>/<id>_<lang>.png."));
    // "--help" names a help page key here, so the usage is under -h and -? alone.
    const QCommandLineOption usage(QStringList{QStringLiteral("h"), QStringLiteral("?")}, QStringLiteral("Shows this usage."));
    cl.addOption(usage);
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("Folder of the pictures."), QStringLiteral("dir"));
    const QCommandLineOption lang(QStringLiteral("lang"), QStringLiteral("fa or en (both unless given)."), QStringLiteral("lang"));
    const QCommandLineOption chapter(QStringLiteral("chapter"), QStringLiteral("Chosen chapter, 1 to 114 (2)."), QStringLiteral("n"));
    const QCommandLineOption verse(QStringLiteral("verse"), QStringLiteral("Chosen verse of the chapter (255)."), QStringLiteral("n"));
    const QCommandLineOption mode(QStringLiteral("mode"), QStringLiteral("The reader's display mode: ar, arfa, fa or en (arfa)."),
                                  QStringLiteral("mode"));
    const QCommandLineOption tips(QStringLiteral("tips"), QStringLiteral("Let the first-use tips show."));
    const QCommandLineOption reader(QStringLiteral("reader"),
                                    QStringLiteral("The reader with its selector open (sndSel), in car mode (car), or with its info, "
                                                   "page or word menu (infMnu, pgeMnu, wrdMnu) or its share dialog (txtCpy) open."),
                                    QStringLiteral("look"));
    const QCommandLineOption audio(QStringLiteral("audio"), QStringLiteral("MP3 file the reader plays as its verse's audio."),
                                   QStringLiteral("mp3"));
    const QCommandLineOption about(QStringLiteral("about"), QStringLiteral("The About screen with a panel open (vlt or tmr)."),
                                   QStringLiteral("panel"));
    const QCommandLineOption news(QStringLiteral("news"), QStringLiteral("A file whose text the news screen shows."),
                                  QStringLiteral("file"));
    const QCommandLineOption store(QStringLiteral("store"),
                                   QStringLiteral("Sample offline packages: list, choose, panel or player."), QStringLiteral("look"));
    const QCommandLineOption query(QStringLiteral("query"), QStringLiteral("Query of the search screens; the word number on the smart results, the form on the root-form results."), QStringLiteral("text"));
    const QCommandLineOption select(QStringLiteral("select"), QStringLiteral("Result row to select, 1 to 10; on the search entry, the field to type into."), QStringLiteral("n"));
    const QCommandLineOption page(QStringLiteral("page"), QStringLiteral("Result page of the search result screens (1)."),
                                  QStringLiteral("n"));
    const QCommandLineOption drag(QStringLiteral("drag"),
                                  QStringLiteral("Drags the result row --select (1) sideways by dx design units."),
                                  QStringLiteral("dx"));
    const QCommandLineOption help(QStringLiteral("help"), QStringLiteral("The help screen on that help page key."),
                                  QStringLiteral("key"));
    const QCommandLineOption type(QStringLiteral("type"), QStringLiteral("Digits typed on the number pad."), QStringLiteral("digits"));
    const QCommandLineOption favs(QStringLiteral("favs"), QStringLiteral("Sample favourites."));
    const QCommandLineOption ask(QStringLiteral("ask"),
                                 QStringLiteral("The delete question open (favLst; pkgLst and pkgShw with --store)."));
    const QCommandLineOption end(QStringLiteral("end"), QStringLiteral("The screen's scrolling lists scrolled to their end."));
    const QCommandLineOption check(QStringLiteral("check"),
                                   QStringLiteral("Checks that every text fits its place and is in the interface language; prints each fault."));
    const QCommandLineOption helpPage(QStringLiteral("help-page"),
                                      QStringLiteral("The whole help page of that label (stn_en) into <out>/help-<label>.png."),
                                      QStringLiteral("label"));
    cl.addOptions({out, lang, chapter, verse, mode, tips, reader, audio, about, news, store, query, select, page, drag,
                   help, helpPage, check, type, favs, ask, end});
    cl.addPositionalArgument(QStringLiteral("id"), QStringLiteral("Screen ids (every screen unless given)."), QStringLiteral("[id...]"));
    cl.process(a);
    if (cl.isSet(usage))
        cl.showHelp();

    auto fail = [](const QString& why) {
        std::fprintf(stderr, "render: %s\n", qPrintable(why));
        return 2;
    };
    if (!cl.isSet(out) && !cl.isSet(check))
        return fail(QStringLiteral("--out DIR is needed"));
    QStringList langs{QStringLiteral("fa"), QStringLiteral("en")};
    if (cl.isSet(lang)) {
        if (!langs.contains(cl.value(lang)))
            return fail(QStringLiteral("--lang is fa or en"));
        langs = {cl.value(lang)};
    }
    if (cl.isSet(helpPage)) {
        if (!cl.isSet(out))
            return fail(QStringLiteral("--out DIR is needed"));
        if (!QDir().mkpath(cl.value(out)))
            return fail(QStringLiteral("cannot make ") + cl.value(out));
        return renderPage(cl.value(out), cl.value(helpPage));
    }
    Job job;
    job.out = cl.value(out);
    job.check = cl.isSet(check);
    job.tips = cl.isSet(tips);
    if (cl.isSet(mode)) {
        job.mode = cl.value(mode);
        if (!QStringList{QStringLiteral("ar"), QStringLiteral("arfa"), QStringLiteral("fa"), QStringLiteral("en")}.contains(job.mode))
            return fail(QStringLiteral("--mode is ar, arfa, fa or en"));
    }
    if (cl.isSet(reader)) {
        job.reader = cl.value(reader);
        if (!QStringList{QStringLiteral("sndSel"), QStringLiteral("car"), QStringLiteral("infMnu"), QStringLiteral("pgeMnu"),
                         QStringLiteral("wrdMnu"), QStringLiteral("txtCpy")}
                 .contains(job.reader))
            return fail(QStringLiteral("--reader is sndSel, car, infMnu, pgeMnu, wrdMnu or txtCpy"));
    }
    job.audio = cl.isSet(audio) ? QFileInfo(cl.value(audio)).absoluteFilePath() : QString();
    if (cl.isSet(about)) {
        job.about = cl.value(about);
        if (job.about != QLatin1String("vlt") && job.about != QLatin1String("tmr"))
            return fail(QStringLiteral("--about is vlt or tmr"));
    }
    if (cl.isSet(news)) {
        QFile f(cl.value(news));
        if (!f.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("cannot read ") + cl.value(news));
        job.news = QString::fromUtf8(f.readAll());
    }
    if (cl.isSet(store)) {
        job.store = cl.value(store);
        if (!QStringList{QStringLiteral("list"), QStringLiteral("choose"), QStringLiteral("panel"), QStringLiteral("player")}.contains(job.store))
            return fail(QStringLiteral("--store is list, choose, panel or player"));
    }
    bool ok = true;
    if (cl.isSet(chapter)) {
        job.chp = cl.value(chapter).toUInt(&ok);
        if (!ok || job.chp < 1 || job.chp > 114)
            return fail(QStringLiteral("--chapter is 1 to 114"));
    }
    if (cl.isSet(verse)) {
        job.ver = cl.value(verse).toUInt(&ok);
        if (!ok || job.ver < 1 || job.ver > 286)
            return fail(QStringLiteral("--verse is a verse number"));
    } else if (cl.isSet(chapter)) {
        job.ver = 1;
    }
    job.query = cl.value(query);
    job.type = cl.value(type);
    job.favs = cl.isSet(favs);
    job.ask = cl.isSet(ask);
    job.end = cl.isSet(end);
    for (QChar d : job.type)
        if (!d.isDigit())
            return fail(QStringLiteral("--type takes digits"));
    job.row = cl.value(select).toUInt();
    if (cl.isSet(page)) {
        job.page = cl.value(page).toUInt(&ok);
        if (!ok || job.page < 1)
            return fail(QStringLiteral("--page is a page number from 1"));
    }
    if (cl.isSet(drag)) {
        job.dragBy = cl.value(drag).toDouble(&ok);
        if (!ok || !std::isfinite(job.dragBy))
            return fail(QStringLiteral("--drag is a distance in design units"));
        job.drag = true;
    }
    QStringList ids = cl.positionalArguments();
    for (const QString& id : ids) {
        if (!ScrTbl::row(id))
            return fail(QStringLiteral("no screen %1 (screens: %2)").arg(id, ScrTbl::ids().join(' ')));
    }
    if (!job.about.isEmpty()) {
        if (!ids.isEmpty() && ids != QStringList{QStringLiteral("abt")})
            return fail(QStringLiteral("--about draws the About screen (abt) alone"));
        ids = {QStringLiteral("abt")};
    }
    if (cl.isSet(help)) {
        job.helpKey = cl.value(help);
        if (job.helpKey.isEmpty())
            return fail(QStringLiteral("--help takes a help page key"));
        if (!ids.isEmpty() && ids != QStringList{QStringLiteral("hlp")})
            return fail(QStringLiteral("--help draws the help screen (hlp) alone"));
        ids = {QStringLiteral("hlp")};
    }
    if (!job.reader.isEmpty() || !job.mode.isEmpty()) {
        if (!ids.isEmpty() && ids != QStringList{QStringLiteral("shw")})
            return fail(QStringLiteral("--reader and --mode draw the reader (shw) alone"));
        ids = {QStringLiteral("shw")};
    }
    if (ids.isEmpty())
        ids = ScrTbl::ids();
    if (!job.out.isEmpty() && !QDir().mkpath(job.out))
        return fail(QStringLiteral("cannot make ") + job.out);

    if (ids.size() == 1 && langs.size() == 1) {
        job.lng = langs.first();
        job.id = ids.first();
        return renderOne(job);
    }
    // Several pictures: one run of this program for each.
    int failed = 0;
    for (const QString& l : langs) {
        for (const QString& id : ids) {
            QStringList args{QStringLiteral("--lang"), l,
                             QStringLiteral("--chapter"), QString::number(job.chp),
                             QStringLiteral("--verse"), QString::number(job.ver)};
            if (!job.out.isEmpty())
                args << QStringLiteral("--out") << job.out;
            if (job.check)
                args << QStringLiteral("--check");
            if (job.tips)
                args << QStringLiteral("--tips");
            if (!job.mode.isEmpty())
                args << QStringLiteral("--mode") << job.mode;
            if (!job.reader.isEmpty())
                args << QStringLiteral("--reader") << job.reader;
            if (!job.audio.isEmpty())
                args << QStringLiteral("--audio") << job.audio;
            if (!job.about.isEmpty())
                args << QStringLiteral("--about") << job.about;
            if (cl.isSet(news))
                args << QStringLiteral("--news") << cl.value(news);
            if (!job.store.isEmpty())
                args << QStringLiteral("--store") << job.store;
            if (!job.query.isEmpty())
                args << QStringLiteral("--query") << job.query;
            if (job.row > 0)
                args << QStringLiteral("--select") << QString::number(job.row);
            if (!job.type.isEmpty())
                args << QStringLiteral("--type") << job.type;
            if (job.favs)
                args << QStringLiteral("--favs");
            if (job.ask)
                args << QStringLiteral("--ask");
            if (job.end)
                args << QStringLiteral("--end");
            if (job.page > 0)
                args << QStringLiteral("--page") << QString::number(job.page);
            if (job.drag)
                args << QStringLiteral("--drag") << QString::number(job.dragBy);
            if (!job.helpKey.isEmpty())
                args << QStringLiteral("--help") << job.helpKey;
            args << id;
            QProcess p;
            p.setProcessChannelMode(QProcess::ForwardedChannels);
            p.start(QCoreApplication::applicationFilePath(), args);
            if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
                std::fprintf(stderr, "render: %s in %s failed\n", qPrintable(id), qPrintable(l));
                ++failed;
            }
        }
    }
    return failed ? 1 : 0;
}
