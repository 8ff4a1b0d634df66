/*
 * Keeps the app's settings as static fields and converts the stored ones to and from a list of
 * strings. getSettings() builds that list, save() hands it to Fil, and setSettings() reads it back
 * by position, passing nearly every value through pick(), flag() or number(). The native player
 * switch travels in the same list but lives in Snd. Qry::ttl() bounds the reciter number, so the
 * reciter table has to be loaded before setSettings() runs.
 */
#include "ast/Stn.h"
#include "ast/Fil.h"
#include "ast/Lng.h"
#include "ast/Ops.h"
#include "ast/Qry.h"
#include "ast/Snd.h"

QString Stn::lng = Lng::FA;
unsigned Stn::qryNum = 1;
QString Stn::plyCon = QStringLiteral("Yes");
QString Stn::carMod = QStringLiteral("Off");
QString Stn::fntSiz = QStringLiteral("S3");
unsigned Stn::fntSizDgt = 50;
QString Stn::shwTyp = Snd::TYPE_TAF;
QString Stn::shwLng = Lng::ARFA;
bool Stn::fulSiz = true;
unsigned Stn::arbRpt = 0;
QString Stn::sleep = QStringLiteral("Yes");
bool Stn::shwMax = false;
unsigned Stn::timMin = 0;
bool Stn::cpyTypAr = false;
bool Stn::cpyTypTr = true;
bool Stn::cpyTypFn = true;
QString Stn::intSer = QStringLiteral("Yes");

// Must repeat the start values above. Snd::ntvPly is not touched, although it is stored with these
// settings.
void Stn::reset()
{
    lng = Lng::FA;
    qryNum = 1;
    plyCon = QStringLiteral("Yes");
    carMod = QStringLiteral("Off");
    fntSiz = QStringLiteral("S3");
    fntSizDgt = 50;
    shwTyp = Snd::TYPE_TAF;
    shwLng = Lng::ARFA;
    fulSiz = true;
    arbRpt = 0;
    sleep = QStringLiteral("Yes");
    shwMax = false;
    timMin = 0;
    cpyTypAr = false;
    cpyTypTr = true;
    cpyTypFn = true;
    intSer = QStringLiteral("Yes");
}

namespace {
QString b(bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); }

// An index past the end reads as an empty string, so a short list from an older or damaged file
// still gives def unless allowed holds the empty string.
QString pick(const QStringList& v, int i, const QStringList& allowed, const QString& def)
{
    const QString s = i < v.size() ? v[i] : QString();
    return allowed.contains(s) ? s : def;
}

bool flag(const QStringList& v, int i, bool def)
{
    const QString s = i < v.size() ? v[i] : QString();
    if (s == QLatin1String("true"))
        return true;
    if (s == QLatin1String("false"))
        return false;
    return def;
}

// Empty, negative or non-numeric text fails toUInt() and gives def, as does a number outside
// lo..hi, both ends included.
unsigned number(const QStringList& v, int i, unsigned lo, unsigned hi, unsigned def)
{
    if (i >= v.size())
        return def;
    bool ok = false;
    const uint n = v[i].toUInt(&ok);
    return ok && n >= lo && n <= hi ? n : def;
}
}

QStringList Stn::getSettings()
{
    // The order is the file format: setSettings() reads the same positions, so a new value belongs
    // at the end. b() writes the exact words flag() accepts.
    return {lng, QString::number(qryNum), plyCon, b(Snd::ntvPly), carMod, fntSiz, QString::number(fntSizDgt),
            shwTyp, shwLng, b(fulSiz), QString::number(arbRpt), sleep};
}

unsigned Stn::sizeOf(const QString& code)
{
    static const QStringList codes{QStringLiteral("S1"), QStringLiteral("S2"), QStringLiteral("S3"),
                                   QStringLiteral("S4"), QStringLiteral("S5")};
    // An unknown code has index -1, so n becomes 0. S1 gives 50 - 2 * 5 = 40, S3 gives 50 and S5
    // gives 50 + 2 * 5 = 60.
    const int n = int(codes.indexOf(code)) + 1;
    return n > 0 ? unsigned(50 - (3 - n) * 5) : 0;
}

void Stn::setSettings(const QStringList& v)
{
    lng = pick(v, 0, {Lng::FA, Lng::EN}, Lng::FA);
    qryNum = number(v, 1, 1, unsigned(Qry::ttl()), 1);
    plyCon = pick(v, 2, {QStringLiteral("Yes"), QStringLiteral("No")}, QStringLiteral("Yes"));
    // A missing or unknown word keeps the player's present choice instead of a fixed default.
    Snd::ntvPly = flag(v, 3, Snd::ntvPly);
    carMod = pick(v, 4, {QStringLiteral("On"), QStringLiteral("Off")}, QStringLiteral("Off"));
    // The size follows its code; a size that does not match the code is taken from it.
    fntSiz = pick(v, 5, {QStringLiteral("S1"), QStringLiteral("S2"), QStringLiteral("S3"), QStringLiteral("S4"),
                         QStringLiteral("S5")}, QStringLiteral("S3"));
    const unsigned want = sizeOf(fntSiz);
    // With both bounds and the default equal to want, "S5" stored beside 50 still gives 60.
    fntSizDgt = number(v, 6, want, want, want);
    shwTyp = pick(v, 7, {Snd::TYPE_TAF, Snd::TYPE_VER, Snd::TYPE_QRY, Snd::TYPE_SSN}, Snd::TYPE_TAF);
    shwLng = pick(v, 8, {Lng::ARFA, Lng::AR, Lng::FA, Lng::EN}, Lng::ARFA);
    fulSiz = flag(v, 9, true);
    arbRpt = number(v, 10, 0, 2, 0);
    sleep = (v.size() > 11 && v[11] == QLatin1String("No")) ? QStringLiteral("No") : QStringLiteral("Yes");
    // Has to follow the read of position 3, or the stored value would override it on iOS.
    if (Ops::op == Ops::IOS)
        Snd::ntvPly = true;
}

bool Stn::save() { return Fil::writeAry(Fil::STN, getSettings()); }
