#include "ast/Dwn.h"
#include "ast/Dta.h"
#include "ast/Evt.h"
#include "ast/Fil.h"
#include "ast/Hlp.h"
#include "ast/Pth.h"
#include "ast/Snd.h"
#include "ast/Stn.h"
#include "ast/Url.h"
#include "plat/FileIo.h"
#include "plat/Http.h"
#include "plat/Log.h"
#include "plat/StoragePermission.h"
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <algorithm>

namespace {
// The running transfer, and the number of the request it serves: every request and every
// close takes a new number, and a handler whose number is no longer the current one is a
// leftover of an earlier transfer and does nothing.
QPointer<HttpReq> req;
quint64 gen = 0;

// How long the error message stays after its fade-in, in seconds.
constexpr double TOAST_HOLD = 2;

enum class Failure {
    Host,       // the transfer, its answer or the write: the fallback host may help
    NoRetry,    // nothing another host could change (no address, no place in the store)
    Permission, // the storage permission is missing
};

void start(unsigned chapter, unsigned verse, const QString& kind);

void giveUp()
{
    const QString text = Dta::get(QStringLiteral("shw"), {QStringLiteral("toast"), QStringLiteral("error")});
    if (Pth::toast)
        Pth::toast(text, TOAST_HOLD);
    Evt::send(Evt::DWN_EVENT, Dwn::DWN_ERROR);
}

void onError(Failure why)
{
    Dwn::close();
    if (why == Failure::Host && Dwn::kind != Snd::TYPE_QRY && !Url::server1Failed) {
        Url::server1Failed = true;
        qCInfo(lcFile).noquote() << QStringLiteral("verse download: primary audio host failed, using the fallback");
        start(Dwn::chp, Dwn::ver, Dwn::kind);
        return;
    }
    giveUp();
    // The help page on storage access follows the permission's answer, whatever the system.
    if (why == Failure::Permission) {
        Hlp::show(Hlp::HLP_ERROR_STORAGE);
        StoragePermission::request();
    }
}

// Reports a failure found inside the request itself from the event loop, as the transfer
// would, so that the caller never sees its own request's events before it returns.
void failLater(quint64 g, Failure why)
{
    QTimer::singleShot(0, QCoreApplication::instance(), [g, why] {
        if (g == gen)
            onError(why);
    });
}

bool inAudioStore(const QString& file)
{
    const QString root = Fil::audioRoot();
    if (file == Fil::getNull() || !file.startsWith(root) || file.size() <= root.size() || file.contains(QLatin1String("..")))
        return false;
    // No link on the way leads out of the store, and the file is no link to write through.
    return !FileIo::folderInside(root, file).isEmpty() && !QFileInfo(file).isSymLink();
}

void save(quint64 g, const QByteArray& body)
{
    // Checked before anything is written: a missing permission is no fault of the host.
    if (!StoragePermission::granted()) {
        qCWarning(lcFile) << "verse download: no storage permission";
        onError(Failure::Permission);
        return;
    }
    // Written whole to a temporary file next to the target and renamed into place only then.
    FileIo::writeAsyncInside(Fil::audioRoot(), Dwn::fil, body, nullptr, [g](bool ok) {
        if (g != gen)
            return;
        if (!ok) {
            onError(Failure::Host);
            return;
        }
        Evt::send(Evt::DWN_EVENT, Dwn::DWN_SAVED);
    });
}

void start(unsigned chapter, unsigned verse, const QString& kind)
{
    Dwn::close();
    const quint64 g = gen;
    Dwn::chp = chapter;
    Dwn::ver = verse;
    Dwn::kind = kind;
    Dwn::fil.clear();
    Dwn::address.clear();
    Evt::send(Evt::DWN_EVENT, Dwn::DWN_LOAD);
    if (g != gen)
        return; // a listener asked for another download or closed this one
    Dwn::fil = Fil::find(chapter, verse, kind);
    Dwn::address = Url::getDwnUrl(kind, chapter, verse);
    if (!Url::webAddress(Dwn::address) || !inAudioStore(Dwn::fil)) {
        qCWarning(lcFile).noquote() << QStringLiteral("verse download: no address or place for %1 %2:%3")
                                           .arg(kind).arg(chapter).arg(verse);
        failLater(g, Failure::NoRetry);
        return;
    }

    HttpReq::Handlers h;
    h.open = [g] {
        if (g != gen)
            return;
        Dwn::inProgress = true;
        Evt::send(Evt::DWN_EVENT, Dwn::DWN_CONNECTED);
    };
    h.progress = [g](qint64 arrived, qint64 total) {
        if (g != gen)
            return;
        // An error page is no part of a verse: its bytes show no progress.
        if (const int status = req ? req->status() : 0; status != 0 && (status < 200 || status > 299))
            return;
        if (arrived > Dwn::MAX_BODY || total > Dwn::MAX_BODY) {
            qCWarning(lcFile) << "verse download: body too large" << arrived << total;
            onError(Failure::Host);
            return;
        }
        if (const auto p = Dwn::percentOf(arrived, total)) {
            Dwn::percent = *p;
            Evt::send(Evt::DWN_EVENT, Dwn::DWN_PROGRESS);
        }
    };
    h.done = [g](const QByteArray& body) {
        if (g != gen)
            return;
        const int status = req ? req->status() : 0;
        req = nullptr; // ends by itself
        Dwn::inProgress = false;
        if (status < 200 || status > 299 || body.size() <= Dwn::MIN_BODY || body.size() > Dwn::MAX_BODY
            || !Dwn::isMp3(body)) {
            qCWarning(lcFile) << "verse download: refused answer, status" << status << "bytes" << body.size()
                              << (Dwn::isMp3(body) ? "" : "(no MP3)");
            onError(Failure::Host);
            return;
        }
        save(g, body);
    };
    h.fail = [g](HttpReq::Err, const QString& message) {
        if (g != gen)
            return;
        req = nullptr;
        Dwn::inProgress = false;
        qCWarning(lcFile).noquote() << QStringLiteral("verse download failed: ") + message;
        onError(Failure::Host);
    };
    req = Http::getBytes(Dwn::address, std::move(h));
}
}

void Dwn::reset()
{
    close();
    chp = ver = 0;
    percent = 0;
    inProgress = false;
    fil.clear();
    kind.clear();
    address.clear();
}

void Dwn::download(unsigned chapter, unsigned verse) { start(chapter, verse, Stn::shwTyp); }

void Dwn::close()
{
    ++gen;
    inProgress = false;
    if (HttpReq* r = req) {
        req = nullptr;
        r->close();
    }
}

std::optional<int> Dwn::percentOf(qint64 arrived, qint64 total)
{
    if (total > 0 && arrived > 0)
        return int(std::min<qint64>(100, arrived * 100 / total));
    if (arrived <= MIN_PROGRESS)
        return std::nullopt;
    return 0;
}

bool Dwn::isMp3(QByteArrayView head)
{
    if (head.size() < MP3_HEAD)
        return false;
    const auto b = [&](qsizetype i) { return quint8(head[i]); };
    if (head.first(3) == QByteArrayView("ID3"))
        // An ID3v2 tag: its version bytes below 0xFF, its size in four bytes of seven bits.
        return b(3) < 0xFF && b(4) < 0xFF && b(6) < 0x80 && b(7) < 0x80 && b(8) < 0x80 && b(9) < 0x80;
    // An MPEG audio frame header: 11 sync bits, then no reserved version, layer, bitrate or
    // sample rate.
    const unsigned version = (b(1) >> 3) & 3, layer = (b(1) >> 1) & 3, bitrate = b(2) >> 4, rate = (b(2) >> 2) & 3;
    return b(0) == 0xFF && (b(1) & 0xE0) == 0xE0 && version != 1 && layer != 0 && bitrate != 15 && rate != 3;
}

bool Dwn::usable(const QString& file)
{
    const QFileInfo fi(file);
    if (!fi.isFile() || fi.size() <= MIN_STORED)
        return false;
    QFile f(file);
    return f.open(QIODevice::ReadOnly) && usable(fi.size(), f.read(MP3_HEAD));
}

bool Dwn::usable(qint64 size, QByteArrayView head) { return size > MIN_STORED && isMp3(head); }
