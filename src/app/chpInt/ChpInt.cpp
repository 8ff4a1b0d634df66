/*
 * Shows the introduction to the chapter selected in Sel::chpNum. opening clears the shared text
 * and the loaded flag, the steps from needs then read the chapter list and the introduction, and
 * setData writes the title. A failed read does not stop the screen: loaded stays false and
 * activated reports it with a toast. Sharing takes the title and text from the fields on the
 * screen.
 */
#include "app/chpInt/ChpInt.h"
#include "app/App.h"
#include "app/_toast/Toast.h"
#include "app/chpInt/bdy/Bdy.h"
#include "app/chpInt/ftr/Ftr.h"
#include "app/kit/ShareOrCopy.h"
#include "app/kit/Hdr.h"
#include "app/kit/LongText.h"
#include "ast/Dta.h"
#include "ast/Fil.h"
#include "ast/Lng.h"
#include "ast/Pge.h"
#include "ast/Sel.h"
#include "ast/Stn.h"
#include "plat/Log.h"
#include "plat/TextField.h"
#include <QFile>
#include <QStringDecoder>

namespace chpInt {

namespace {
const QString ID = Pge::P_ChpInt;

bool readUtf8(const QString& path, QString* text)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QByteArray b = f.readAll();
    // readAll returns whatever it got before a failure, so only the error state tells a cut-off
    // read from a whole file.
    if (f.error() != QFileDevice::NoError)
        return false;
    if (b.startsWith("\xEF\xBB\xBF"))
        b.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The conversion happens on assignment to a QString, so it must come before hasError. Being
    // stateless, the decoder also counts a sequence cut off at the end as an error.
    const QString s = utf8(b);
    if (utf8.hasError())
        return false;
    *text = s;
    return true;
}
}

ChpInt::ChpInt()
{
    hdr = new kit::Hdr(this, false);
    hdr->setFaTitle(40, 5);
    bdy = new Bdy(this);
    ftr = new Ftr(this);
    ftr->setPos(0, 880);
}

ChpInt* ChpInt::current() { return dynamic_cast<ChpInt*>(App::thsPge()); }

QString ChpInt::fileName(const QString& lng, unsigned chp)
{
    // Any language other than English gets the Persian file.
    return QStringLiteral("chp/") + (lng == Lng::EN ? Lng::EN : Lng::FA) + QString::number(chp) + QStringLiteral(".txt");
}

bool ChpInt::readIntro(const QString& name, QString* text)
{
    text->clear();
    const QString first = Fil::dta(name), ship = Fil::shipped(name);
    if (readUtf8(first, text))
        return true;
    // Equal paths mean the shipped copy has just failed, so a second try is skipped.
    if (first != ship) {
        qCWarning(lcData).noquote() << QStringLiteral("Read ERR! the update's ") + name + QStringLiteral(", the shipped copy instead");
        if (readUtf8(ship, text))
            return true;
    }
    text->clear();
    qCWarning(lcData).noquote() << QStringLiteral("Read ERR! introduction ") + name + QStringLiteral(" is missing or not UTF-8 text");
    return false;
}

QString ChpInt::title(unsigned chp)
{
    const QList<Xml> chapters = Dta::qrnChp.children(QStringLiteral("chp"));
    // Chapters count from 1 and the list from 0. For 0 or a number past the end the name is empty,
    // and the title still carries the number, as " (0)".
    const QString name = chp >= 1 && qsizetype(chp) <= chapters.size()
                             ? chapters.at(qsizetype(chp) - 1).child(Stn::lng == Lng::EN ? Lng::EN : Lng::FA).text()
                             : QString();
    const QString word = Dta::get(ID, {QStringLiteral("txt"), QStringLiteral("pishgoftar")});
    const QString num = QStringLiteral(" (") + QString::number(chp) + QLatin1Char(')');
    if (Stn::lng == Lng::EN)
        return word + QStringLiteral(" - ") + name + num;
    return word + QLatin1Char(' ') + Dta::get(ID, {QStringLiteral("txt"), QStringLiteral("sure")}) + QLatin1Char(' ') + name + num;
}

void ChpInt::opening()
{
    // Never the text of an earlier opening, whatever the load below gives.
    Dta::chpIntTxt.clear();
    loaded = false;
}

QList<Scr::Need> ChpInt::needs()
{
    // The chapter list is read only when it is not there yet. The introduction's test is false on
    // purpose, so it is read at each opening, for the chapter and language of that moment.
    return {{[] { return Dta::has(Dta::qrnChp); }, [] { Dta::qrnChp = Dta::readXml(QStringLiteral("qrnChp.xml")); }},
            {[] { return false; }, [this] { loaded = readIntro(fileName(Stn::lng, Sel::chpNum), &Dta::chpIntTxt); }}};
}

void ChpInt::setData() { hdr->setTitle(title(Sel::chpNum), 35, -3); }

QList<Prt*> ChpInt::parts() { return {hdr, bdy, ftr}; }

void ChpInt::activated()
{
    if (!loaded)
        (new Toast())->show(this, Dta::get(ID, {QStringLiteral("toast"), QStringLiteral("missing")}));
}

QString ChpInt::shareText() const { return hdr->ttl->text() + QStringLiteral("\r\n\n") + bdy->sharh->tlfText->text(); }

void ChpInt::share()
{
    kit::ShareOrCopy::run(this, shareText(), Dta::get(ID, {QStringLiteral("toast"), QStringLiteral("copy")}),
                          QStringLiteral("the introduction"));
}

// The device's back key runs the footer button's own path, so both behave alike.
void ChpInt::hardBck() { ftr->bBck->doBtn(); }

}
