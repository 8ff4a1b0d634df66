/*
 * Downloads the notice, stores it through FileIo and takes the two lines from the stored file, not
 * from the body. An empty body, a failed write or a text without a line break leaves both lines as
 * they were.
 */
#include "ast/Liv.h"
#include "plat/FileIo.h"
#include "ast/Fil.h"
#include "plat/Http.h"
#include "ast/Str.h"
#include "ast/Url.h"

QString Liv::noteFa, Liv::noteEn;
bool Liv::tried = false;

void Liv::reset()
{
    noteFa.clear();
    noteEn.clear();
    tried = false;
}

namespace {
QString line(const QStringList& l, int i)
{
    // A missing line gives an empty text; a file with "\r\n" ends loses the "\r".
    QString s = i < l.size() ? l[i] : QString();
    if (s.endsWith('\r'))
        s.chop(1);
    return s;
}
}

void Liv::check()
{
    if (tried)
        return;
    // Set before the request, so a failed one is not repeated in this run.
    tried = true;
    HttpReq::Handlers h;
    h.done = [](const QByteArray& body) {
        if (body.isEmpty())
            return;
        FileIo::writeAsync(Fil::abs(Fil::LIV_NOTE), body, nullptr, [](bool ok) {
            if (!ok)
                return;
            const QString t = Fil::readTxt(Fil::LIV_NOTE);
            if (!t.contains('\n'))
                return;
            const QStringList l = t.split('\n');
            noteFa = line(l, 0);
            noteEn = line(l, 1);
        });
    };
    Http::getBytes(Url::LIVE_CLASS_NOTICE() + '?' + Str::random(1, 100), h);
}
