#include "app/serShw/SerShw.h"
#include "app/kit/PagedList.h"
#include "ast/Aln.h"
#include "ast/Col.h"
#include "ast/Dta.h"
#include "ast/Fnt.h"
#include "ast/Rut.h"
#include "ast/Sel.h"
#include "ast/Ser.h"
#include "ast/SerMap.h"
#include "ast/Str.h"
#include "plat/TextField.h"

namespace serShw {

namespace {
// The label range of the shown word that holds position q of the search line.
QPair<int, int> labelRange(const QString& ser, const QString& ful, int prefixLen, int q)
{
    const auto r = SerMap::shownRange(ser, ful, q);
    return r.first < 0 ? r : QPair<int, int>{prefixLen + r.first, prefixLen + r.second};
}
}

SerShw::SerShw()
{
    tlfHlp = new TextField(this);
    tlfHlp->setSize(562, 692.5);
    tlfHlp->setPos(19, 140);
    tlfHlp->setVisible(false);
}

QList<Scr::Need> SerShw::needs()
{
    const auto zero = [](QStringList* l, const QString& f) {
        return Need{[l] { return Dta::hasZero(*l); }, [l, f] { *l = Dta::readLines(f); }};
    };
    return {zero(&Dta::qrnSerAry, QStringLiteral("qrnSer.txt")),
            {[] { return Dta::has(Dta::qrnChp); }, [] { Dta::qrnChp = Dta::readXml(QStringLiteral("qrnChp.xml")); }},
            zero(&Dta::qrnFul, QStringLiteral("qrnFul.txt")),
            zero(&Dta::qrnRutAry, QStringLiteral("qrnRut.txt")),
            {[] { return Dta::hasAny(Dta::rutRef); }, [] { Dta::rutRef = Dta::readLines(QStringLiteral("rutRef.txt")); }}};
}

bool SerShw::dataPresent() const
{
    return Dta::has(Dta::pge.value(name)) && Dta::hasZero(Dta::qrnSerAry) && Dta::hasZero(Dta::qrnFul)
        && Dta::hasZero(Dta::qrnRutAry) && Dta::has(Dta::qrnChp);
}

void SerShw::prepare()
{
    Sel::serTxt = Ser::getQry(persianLetters(Sel::serTxt));
    Sel::serWrd = Ser::getTrm(Sel::serTxt);
    if (Sel::serPge == 0)
        Sel::serPge = 1;
    Ser::ser(Sel::serWrd);
}

int SerShw::resultCount() const { return int(Sel::serRes.size()); }

unsigned SerShw::verseAt(int index) const
{
    const unsigned e = Sel::serRes.value(index).toUInt();
    return e >= 1 ? e - 1 : 0;
}

unsigned* SerShw::pageField() const { return &Sel::serPge; }

QString SerShw::rowText(unsigned verId) const { return Dta::qrnFul.value(int(verId)) + QLatin1Char(' '); }

void SerShw::styleRow(TextField* t) const
{
    styleArabic(t);
}

kit::SerFrm::Marks SerShw::wordMarks(const QString& s, const QString& ful, int prefixLen, const QStringList& terms)
{
    Marks m;
    for (const QString& term : terms) {
        if (term.isEmpty())
            continue;
        int coloured = 0;
        int q = int(s.indexOf(term));
        while (q >= 0) {
            // The word holding q; for a term that starts with a space, the word after it.
            const int k = SerMap::wordAt(s, q);
            const auto r = labelRange(s, ful, prefixLen, q);
            if (r.first >= 0)
                m.ranges << r;
            if (++coloured == MAX_WORDS)
                break;
            const int end = Str::getNth(s, k + 1);
            if (end < 0)
                break;
            q = int(s.indexOf(term, end));
        }
        if (coloured == MAX_WORDS)
            break;
    }
    if (!terms.isEmpty() && !terms.first().isEmpty()) {
        const QString& t = terms.first();
        const int q = int(s.indexOf(t));
        if (q >= 0) {
            const auto r = labelRange(s, ful, prefixLen, q);
            m.a = r.first;
            m.b = r.second;
        }
    }
    return m;
}

kit::SerFrm::Marks SerShw::marks(unsigned verId, const QString&, int prefixLen) const
{
    return wordMarks(Dta::qrnSerAry.value(int(verId)), rowText(verId), prefixLen, Sel::serWrd);
}

QString SerShw::copyNotice() const { return Dta::get(name, {QStringLiteral("hdr")}); }

void SerShw::rowSelected(unsigned verId)
{
    // The root of the word the longest term's first piece starts in.
    const QStringList pieces = Sel::serWrd.value(0).split(QLatin1Char(' '));
    const QString piece = pieces.value(0).isEmpty() ? pieces.value(1) : pieces.value(0);
    Sel::serTxtRut = piece.isEmpty()
        ? QString()
        : Ser::rowRut(Dta::qrnSerAry.value(int(verId)), Dta::qrnRutAry.value(int(verId)), piece);
}

bool SerShw::rootShown() const { return !Sel::serTxtRut.isEmpty() && Rut::contains(Sel::serTxtRut); }

void SerShw::fetchMore()
{
    if (!failed)
        Ser::ser(Sel::serWrd);
}

void SerShw::initialised()
{
    SerFrm::initialised();
    tlfHlp->setVisible(list->count() == 0);
    if (!tlfHlp->isVisible())
        return;
    // The note on the letters the search made alike.
    Fnt::setFont(tlfHlp, Fnt::ZAR, 38, 0, QStringLiteral("#000000"), Aln::J, 0, true, true);
    tlfHlp->setLineHeightPercent(150);
    const QString arrow = QStringLiteral("> ");
    struct Line {
        QString lead, letter;
    };
    const QList<Line> lines{{QStringLiteral("- ت گرد یا تای تانیث ="), QStringLiteral("ت")},
                            {QStringLiteral("- انواع ی در عربی ="), QStringLiteral("ی")},
                            {QStringLiteral("- انواع الف در عربی ="), QStringLiteral("ا")},
                            {QStringLiteral("- انواع ک در عربی ="), QStringLiteral("ک")},
                            {QString(), QString()},
                            {QStringLiteral("مثال:"), QString()},
                            {QStringLiteral("صلاۀ  ="), QStringLiteral("صلات")},
                            {QStringLiteral("اولئک  ="), QStringLiteral("اولءک")}};
    QString text = QStringLiteral("توجه:\nجهت سهولت، حروف زیر جایگزین شده اند:");
    struct Mark {
        int at, len;
        bool head;
    };
    QList<Mark> fmt{{0, 5, true}};
    for (const Line& l : lines) {
        text += QLatin1Char('\n');
        const int start = int(text.size());
        text += l.lead;
        if (l.letter.isEmpty()) {
            if (!l.lead.isEmpty())
                fmt << Mark{start, int(l.lead.size()), true};
            continue;
        }
        text += arrow + QLatin1Char(' ');
        fmt << Mark{int(text.size()) - 3, 1, false};
        fmt << Mark{int(text.size()), int(l.letter.size()), false};
        text += l.letter;
    }
    tlfHlp->setText(text);
    for (const Mark& f : fmt) {
        if (f.head)
            tlfHlp->setFormat(f.at, f.at + f.len, {QColor(0x990000), {}, Fnt::TITR, {}, {}});
        else if (f.len == 1 && text.at(f.at) == QLatin1Char('>'))
            tlfHlp->setFormat(f.at, f.at + 1, {{}, 20.0, {}, {}, {}});
        else
            tlfHlp->setFormat(f.at, f.at + f.len, {QColor(0x3300FF), {}, Fnt::TITR, {}, {}});
    }
}

void SerShw::update(bool withBody)
{
    SerFrm::update(withBody);
    tlfHlp->setVisible(list->count() == 0);
}

}
