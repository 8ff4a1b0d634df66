/*
 * Fetches the news text, splits it at SEP and decides whether the badge shows. Field 1 picks the
 * platform, 2 the language, 3 holds the date, and 4 and 5 hold the Persian and the other text. The
 * badge needs a date that differs from the stored one and a matching platform and language. Home
 * is told only when it is the current page and the answer is yes.
 */
#include "ast/Nws.h"
#include "ast/Fil.h"
#include "plat/Http.h"
#include "ast/Lng.h"
#include "ast/Ops.h"
#include "ast/Pge.h"
#include "ast/Pth.h"
#include "ast/Stn.h"
#include "ast/Str.h"
#include "ast/Url.h"

QStringList Nws::rawNwsAry;
bool Nws::shouldShow = false;
bool Nws::opsInvalid = false;

void Nws::reset()
{
    rawNwsAry.clear();
    shouldShow = false;
    opsInvalid = false;
}

namespace {
int whole(const QString& s)
{
    bool ok = false;
    const int n = s.trimmed().toInt(&ok);
    return ok ? n : 0;
}

void decide(const QString& body)
{
    if (!body.contains(Nws::SEP)) {
        Nws::shouldShow = false;
        return;
    }
    // Kept before the checks below, so getNwsTxt() has the text even when the badge stays off.
    Nws::rawNwsAry = body.split(Nws::SEP);
    const QStringList& f = Nws::rawNwsAry;
    if (f.size() < 6) {
        Nws::shouldShow = false;
        return;
    }
    const int platform = whole(f[1]);
    // 1 asks for Android and 2 for iOS; any other number, or a garbled field read as 0, suits
    // every platform.
    Nws::opsInvalid = (platform == 1 && Ops::op != Ops::ANDROID) || (platform == 2 && Ops::op != Ops::IOS);
    const int language = whole(f[2]);
    const bool otherLanguage = (language == 1 && Stn::lng != Lng::FA) || (language == 2 && Stn::lng != Lng::EN);
    const QList<int> date = Nws::dayMonthYear(f[3]);
    if (!Fil::exist(Fil::NWS))
        Fil::writeTxt(Fil::NWS, QString());
    // Compared as numbers, so "05-3-2024" equals "5-3-2024". An empty file reads as 0, 0, 0.
    const QList<int> seen = Nws::dayMonthYear(Fil::readTxt(Fil::NWS));
    if (date == seen) {
        Nws::shouldShow = false;
        return;
    }
    if (Nws::opsInvalid || otherLanguage) {
        Nws::shouldShow = false;
        return;
    }
    Nws::shouldShow = true;
    if (Pth::thsId() == Pge::P_Hme && Pth::nwsChanged)
        Pth::nwsChanged();
}
}

QList<int> Nws::dayMonthYear(const QString& date)
{
    const QStringList p = date.split('-');
    QList<int> out;
    for (int i = 0; i < 3; ++i)
        out.append(i < p.size() ? whole(p[i]) : 0);
    return out;
}

void Nws::download()
{
    Http::getText(Url::NEWS() + '?' + Str::random(1, 100), [](const QString& body) { decide(body); },
                  [](HttpReq::Err, const QString&) { Nws::shouldShow = false; });
}

QString Nws::getNwsTxt()
{
    const int i = Stn::lng == Lng::FA ? 4 : 5;
    return i < rawNwsAry.size() ? rawNwsAry[i] : QString();
}
