/*
 * Draws one row of a package's file list, taking what it shows from the file name alone. Ofl::lst
 * supplies the name, chapterOf and verseOf cut the numbers out of it, and number and detail turn
 * them into the row's two texts. fill mirrors the row for Persian and sets both.
 */
#include "app/pkgShw/BItm.h"
#include "app/kit/FitText.h"
#include "ast/Aln.h"
#include "ast/Col.h"
#include "ast/Fnt.h"
#include "ast/Lng.h"
#include "ast/Ofl.h"
#include "ast/Qrn.h"
#include "plat/TextField.h"

namespace pkgShw {

namespace {
TextField* field(QGraphicsItem* parent, qreal w)
{
    auto* t = new TextField(parent);
    // Taller than the row's text, for the glyphs the English shift lowers.
    t->setSize(w, 80);
    t->setWordWrap(false);
    t->setAcceptedMouseButtons(Qt::NoButton);
    return t;
}

// A session file's name is longer than a verse file's (CCC_AAA_BBB.mp3 against CCC_VVV.mp3).
bool session(const QString& name) { return name.size() >= 12; }
}

BItm::BItm(int number, QGraphicsItem* parent) : PagedListRow(number, parent)
{
    txtVer = field(this, 100);
    txtDet = field(this, 400);
}

// Conversion drops the leading zeros: "002_255.mp3" gives 2. Letters in those three places give 0.
unsigned BItm::chapterOf(const QString& name) { return name.left(3).toUInt(); }

unsigned BItm::verseOf(const QString& name)
{
    // Reads the three characters after the first underscore, so "002_255.mp3" gives 255; a name
    // without one gives 0.
    const int u = int(name.indexOf('_'));
    return u < 0 ? 0 : name.mid(u + 1, 3).toUInt();
}

QString BItm::number(int index)
{
    if (index < 0 || index >= Ofl::lst.size())
        return QString();
    const QString& n = Ofl::lst[index];
    // A session covers several verses, so its row shows its place in the list, counted from 1.
    return session(n) ? QString::number(index + 1) : QString::number(verseOf(n));
}

QString BItm::detail(int index, const QString& lng)
{
    if (index < 0 || index >= Ofl::lst.size())
        return QString();
    const QString& n = Ofl::lst[index];
    const QString head = Qrn::chpNme(chapterOf(n), lng) + QStringLiteral(" : ");
    if (!session(n))
        return head + QString::number(verseOf(n));
    // Fixed places in the name: "002_001_005.mp3" has 001 at 4 and 005 at 8, giving 1 and 5.
    const QString first = QString::number(n.mid(4, 3).toUInt()), last = QString::number(n.mid(8, 3).toUInt());
    // Persian puts the last verse first in the string, "5-1" for verses 1 to 5.
    return head + (lng == Lng::FA ? last + '-' + first : first + '-' + last);
}

void BItm::fill(int index, const QString& lng)
{
    const bool fa = lng == Lng::FA;
    // The number field is 100 wide, so it spans 190 to 290 in Persian and -290 to -190 in English.
    txtVer->setPos(fa ? 190 : -290, -30);
    txtDet->setPos(fa ? -220 : -180, -30);
    if (fa) {
        Fnt::setFont(txtVer, Fnt::TITR, 55, 20, Col::Zersh_M, Aln::C);
        Fnt::setFont(txtDet, Fnt::TITR, 34, 4, Col::Zersh_H, Aln::R);
    } else {
        Fnt::setFont(txtVer, Fnt::FRANKLIN, 55, -7, Col::Zersh_M, Aln::C);
        Fnt::setFont(txtDet, Fnt::FRANKLIN, 34, -17, Col::Zersh_H, Aln::L);
    }
    txtVer->setText(number(index));
    txtDet->setText(detail(index, lng));
    // In the middle of the row, where its highlight is.
    for (TextField* t : {txtVer, txtDet})
        kit::FitText::centre(t, 0);
}

}
