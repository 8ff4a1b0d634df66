#include "Hdr.h"
#include "Aln.h"
#include "Col.h"
#include "Dta.h"
#include "Fnt.h"
#include "Lng.h"
#include "Sel.h"
#include "Stn.h"
#include "TextField.h"

namespace shw {

Hdr::Hdr(QGraphicsItem* parent) : Prt(parent)
{
    setBox(QRectF(0, 0, 600, 100));
    ttl = new TextField(this);
    ttl->setWidth(440);
    ttl->setPos(80, 18);
}

QString Hdr::title()
{
    const QList<Xml> chps = Dta::qrnChp.children(QStringLiteral("chp"));
    const int i = int(Sel::chpNum) - 1;
    const QString name = i >= 0 && i < chps.size() ? chps[i].child(Stn::lng).text() : QString();
    return name + QLatin1Char(':') + QString::number(Sel::verNum);
}

void Hdr::init()
{
    const bool fa = Stn::lng == Lng::FA;
    Fnt::setFont(ttl, fa ? Fnt::TITR : Fnt::FRANKLIN, fa ? 46 : 42, 0, Col::Zersh_M, Aln::C);
    update();
}

void Hdr::activate() {}
void Hdr::deactivate() {}

void Hdr::update(bool) { ttl->setText(title()); }

void Hdr::show()
{
    setVisible(true);
    activate();
}

void Hdr::hide()
{
    setVisible(false);
    deactivate();
}

}
