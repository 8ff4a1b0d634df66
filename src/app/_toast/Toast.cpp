/*
 * Makes a text field in a frame for each language, then runs one timed sequence that ends in the
 * toast's own deletion. show() picks the frame, hangs the toast on the screen and starts the
 * sequence.
 */
#include "app/_toast/Toast.h"
#include "ast/Aln.h"
#include "ast/Fnt.h"
#include "ast/Lng.h"
#include "ast/Stn.h"
#include "plat/TextField.h"
#include "plat/Tween.h"

namespace {
const char* COLOUR = "#e8f6a4";

TextField* makeField(Toast* t, const QString& lng)
{
    auto* f = new TextField();
    f->setWidth(353.25);
    f->setHeight(82.95);
    // Half the size to the left and up puts the toast's origin at its centre, so setPos(300, 850)
    // in show() places the middle of the message.
    f->setPos(-353.25 / 2, -82.95 / 2);
    if (lng == Lng::FA)
        Fnt::setFont(f, lng, Fnt::TITR, 38, 0, QString::fromLatin1(COLOUR), Aln::C);
    else
        Fnt::setFont(f, lng, Fnt::FRANKLIN, 38, -21, QString::fromLatin1(COLOUR), Aln::C);
    f->setLineHeightPercent(120);
    // One line, centred on the toast: the embedded faces run wider than the layout's own.
    f->setWordWrap(false);
    f->setAutoSize(TextField::AutoSize::Center);
    t->addToFrame(t->addFrame(lng, QStringLiteral("toast")), f);
    return f;
}
}

Toast::Toast()
{
    fa = makeField(this, Lng::FA);
    en = makeField(this, Lng::EN);
    setAcceptedMouseButtons(Qt::NoButton);
}

TextField* Toast::field(const QString& lng) const { return lng == Lng::FA ? fa : en; }

void Toast::show(QGraphicsItem* screen, const QString& text, double hold)
{
    holdS = hold;
    gotoAndStop(Stn::lng);
    field(Stn::lng)->setText(text);
    setPos(300, 850);
    setOpacity(0);
    setZValue(1000);
    setParentItem(screen);
    // The toast is a child of the screen and can be destroyed with it before the sequence ends;
    // the guarded pointer then reads null.
    QPointer<Toast> self(this);
    // With the default hold of 2.5 this takes 1000 + 2500 + 1000 = 4500 ms.
    Tween::play(Tween::seq({Tween::to(this, "alpha", 1.0, 1000), Tween::wait(int(hold * 1000)),
                            Tween::to(this, "alpha", 0.0, 1000)}),
                this, [self] {
                    if (!self)
                        return;
                    self->setVisible(false);
                    self->deleteLater();
                });
    if (!screen)
        deleteLater();
}
