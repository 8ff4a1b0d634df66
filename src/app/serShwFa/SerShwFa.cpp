#include "app/serShwFa/SerShwFa.h"
#include "ast/Aln.h"
#include "ast/Col.h"
#include "ast/Dta.h"
#include "ast/Fnt.h"
#include "ast/Sel.h"
#include "ast/Ser.h"
#include "plat/TextField.h"

namespace serShwFa {

QString& SerShwFa::query() const { return Sel::serTxtFa; }
QStringList& SerShwFa::lines() const { return Dta::qrnFaRaw; }
QString SerShwFa::linesFile() const { return QStringLiteral("qrnFaRaw.txt"); }
QList<unsigned>& SerShwFa::results() const { return Ser::resFaVerIds; }
void SerShwFa::search(const QStringList& terms) const { Ser::serFa(terms); }
unsigned* SerShwFa::pageField() const { return &Sel::serPgeFa; }

void SerShwFa::styleRow(TextField* t) const
{
    Fnt::setFont(t, Fnt::NAZANIN, 44, 5, Col::Zard_L, Aln::R, 0, false, true);
    t->setIndents(10, 0);
    t->setInnerMargin(2);
}

}
