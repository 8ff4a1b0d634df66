/*
 * A plain text editor widget is laid on a graphics view's viewport by becoming its child, and
 * watches that viewport through an event filter to report resizes. The chosen alignment is kept in
 * one field and written to the document again whenever the paragraphs change.
 */
#include "plat/TextInput.h"
#include <QEvent>
#include <QGraphicsView>
#include <QLocale>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

TextInput::TextInput()
{
    setAcceptRichText(false);
    setFrameShape(QFrame::NoFrame);
    // Lines break between words; a word is split only when it doesn't fit on a line by itself.
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // A new paragraph, pasted text included, keeps the alignment chosen.
    connect(document(), &QTextDocument::blockCountChanged, this, [this] { applyAlign(); });
}

void TextInput::attach(QGraphicsView* view)
{
    if (!view)
        return;
    host = view->viewport();
    setParent(host);
    host->installEventFilter(this);
    // Changing a widget's parent hides it, so it has to be shown again.
    show();
    raise();
}

void TextInput::remove()
{
    if (host)
        host->removeEventFilter(this);
    host = nullptr;
    hide();
    // Without a parent the viewport no longer deletes this widget; from here its owner must.
    setParent(nullptr);
}

bool TextInput::eventFilter(QObject* o, QEvent* e)
{
    if (o == host && e->type() == QEvent::Resize)
        emit hostResized();
    return QTextEdit::eventFilter(o, e);
}

void TextInput::setViewport(const QRect& pixels) { setGeometry(pixels); }

void TextInput::setPixelSize(int px)
{
    QFont f = font();
    f.setPixelSize(std::max(1, px));
    setFont(f);
    // Text without a font of its own is laid out in the document's default font.
    document()->setDefaultFont(f);
}

int TextInput::pixelSize() const { return font().pixelSize(); }

void TextInput::setAlign(Align a)
{
    al = a;
    applyAlign();
}

void TextInput::applyAlign()
{
    const Qt::Alignment q = al == Align::Left ? Qt::AlignLeft : al == Align::Right ? Qt::AlignRight : Qt::AlignHCenter;
    QTextOption o = document()->defaultTextOption();
    // Without AlignAbsolute Qt swaps left and right in right-to-left text, so Left would show on
    // the right once setLang("fa") is in force.
    o.setAlignment(q | Qt::AlignAbsolute);
    document()->setDefaultTextOption(o);
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
        // Paragraphs already aligned are left alone, so they aren't edited for nothing.
        if (b.blockFormat().alignment() == (q | Qt::AlignAbsolute))
            continue;
        QTextCursor c(b);
        QTextBlockFormat f = b.blockFormat();
        f.setAlignment(q | Qt::AlignAbsolute);
        c.setBlockFormat(f);
    }
}

void TextInput::setLang(const QString& lng)
{
    const bool fa = lng == QStringLiteral("fa");
    setLocale(QLocale(fa ? QStringLiteral("fa") : QStringLiteral("en")));
    setLayoutDirection(fa ? Qt::RightToLeft : Qt::LeftToRight);
}

void TextInput::setText(const QString& t)
{
    setPlainText(t);
    // The block count may be the same as before, and then its signal doesn't come.
    applyAlign();
}
