/*
 * Hosts the stage in a graphics view, builds the app on it and turns keys and the mouse's back
 * button into screen actions. The window is to be shown before start, since App::init asks for its
 * native handle. start loads the data, then makes the app and the mask and initialises both.
 * Resizing refits the scene, and an application-wide event filter offers keys to the current
 * screen before it treats them as back.
 */
#include "app/Main.h"
#include "app/App.h"
#include "app/Scr.h"
#include "ast/Dta.h"
#include "ast/Ops.h"
#include "plat/Stage.h"
#include "ast/Upd.h"
#include "app/_maskInv/MaskInv.h"
#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

Main* Main::i = nullptr;

Main::Main()
{
    i = this;
    stage = new Stage(this);
    setScene(stage);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setBackgroundBrush(Qt::black);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
    setWindowTitle(QStringLiteral("quranvelun"));
    qApp->installEventFilter(this);
}

Main::~Main()
{
    qApp->removeEventFilter(this);
    if (i == this)
        i = nullptr;
}

void Main::updDta() { Upd::updDta(); }

void Main::start()
{
    updDta();
    Dta::loadStart();
    Ops::setOp();
    w = width();
    h = height();
    fit();
    maskInv = new MaskInv();
    app = new App();
    stage->addItem(app);
    stage->addItem(maskInv);
    // Keeps the mask above the app whatever is added to the app later.
    maskInv->setZValue(10);
    maskInv->init();
    app->init();
}

void Main::open()
{
    resize(480, 800);
    show();
    start();
}

void Main::fit()
{
    // A zero width or height would give a scale of 0, which cannot be inverted to map points back
    // to the scene.
    w = std::max(1, width());
    h = std::max(1, height());
    setSceneRect(0, 0, Stage::W, Stage::H);
    // scale multiplies onto the current transform, so without the reset a second fit at 480 x 800
    // would give 0.64 instead of 0.8. Each axis has its own factor, so other window shapes stretch
    // the picture.
    resetTransform();
    scale(w / Stage::W, h / Stage::H);
}

void Main::resizeEvent(QResizeEvent* e)
{
    QGraphicsView::resizeEvent(e);
    fit();
}

namespace {
bool typingHasFocus(const QGraphicsView* view)
{
    const QWidget* f = QApplication::focusWidget();
    if (f && (qobject_cast<const QLineEdit*>(f) || qobject_cast<const QTextEdit*>(f)
              || qobject_cast<const QPlainTextEdit*>(f) || qobject_cast<const QAbstractSpinBox*>(f)))
        return true;
    const QGraphicsItem* item = view->scene() ? view->scene()->focusItem() : nullptr;
    return item && (item->flags() & QGraphicsItem::ItemAcceptsInputMethod);
}
}

// Keys typed on a desktop keyboard go to the current screen first (the search entry types
// them into its field). Then the back key of the device; on a desktop also Escape, Backspace
// (but while typing) and the mouse's back button, whose press acts and whose release and
// double click go nowhere.
bool Main::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        // Shift is left out, so capitals still reach the screen while Ctrl, Alt and Meta shortcuts
        // do not.
        const Qt::KeyboardModifiers held = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
        Scr* s = App::thsPge();
        if (s && !(k->modifiers() & held) && !typingHasFocus(this) && s->typeKey(k->key(), k->text())) {
            e->accept();
            return true;
        }
    }
    if (Ops::op == Ops::IOS)
        return QGraphicsView::eventFilter(o, e);
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        // Escape goes back even while a text field has the focus; Backspace then falls through to
        // the field.
        if (key == Qt::Key_Back || key == Qt::Key_Escape || (key == Qt::Key_Backspace && !typingHasFocus(this))) {
            e->accept();
            App::onBack();
            return true;
        }
    }
    if ((e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease
         || e->type() == QEvent::MouseButtonDblClick)
        && static_cast<QMouseEvent*>(e)->button() == Qt::BackButton) {
        e->accept();
        // Qt reports the second press of a fast pair as a double click, so two quick clicks go
        // back once.
        if (e->type() == QEvent::MouseButtonPress)
            App::onBack();
        return true;
    }
    return QGraphicsView::eventFilter(o, e);
}
