#include "app/serShwEn/SerShwEn.h"
#include "ast/Aln.h"
#include "ast/Col.h"
#include "ast/Dta.h"
#include "ast/Fnt.h"
#include "ast/Lng.h"
#include "ast/Sel.h"
#include "ast/Ser.h"
#include "plat/TextField.h"

namespace serShwEn {

QString& SerShwEn::query() const { return Sel::serTxtEn; }
QStringList& SerShwEn::lines() const { return Dta::qrnEnRaw; }
QString SerShwEn::linesFile() const { return QStringLiteral("qrnEnRaw.txt"); }
QList<unsigned>& SerShwEn::results() const { return Ser::resEnVerIds; }
void SerShwEn::search(const QStringList& terms) const { Ser::serEn(terms); }
unsigned* SerShwEn::pageField() const { return &Sel::serPgeEn; }

void SerShwEn::styleRow(TextField* t) const
{
    Fnt::setFont(t, Lng::EN, Fnt::FRANKLIN, 30, -20, Col::Zard_L, Aln::L);
    t->setIndents(10, 0);
    t->setInnerMargin(2);
}

}
