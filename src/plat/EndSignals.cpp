/*
 * Passes SIGTERM, SIGINT and SIGHUP through a pipe into the received() signal: the handler writes
 * the number, the notifier on the read end calls onReadable(), and that emits. A signal handler is
 * given no object, so the pipe and the former handlers are file-wide, and holder names the one
 * object in charge of them. A further object stays without a notifier, and its destructor changes
 * nothing.
 */
#include "plat/EndSignals.h"
#include "plat/Log.h"
#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {
constexpr std::array<int, 3> ENDS{SIGTERM, SIGINT, SIGHUP};
int pipeFds[2] = {-1, -1};
std::array<struct sigaction, ENDS.size()> before{};
EndSignals* holder = nullptr;

extern "C" void onEndSignal(int sig)
{
    // Only what is safe in a signal handler: one byte into the pipe.
    const int saved = errno;
    const unsigned char b = static_cast<unsigned char>(sig);
    [[maybe_unused]] const ssize_t n = ::write(pipeFds[1], &b, 1);
    // The interrupted code may be about to read errno, which write() can change.
    errno = saved;
}
}

EndSignals::EndSignals(QObject* parent) : QObject(parent)
{
    if (holder) {
        qCWarning(lcLife) << "end signals: already held";
        return;
    }
    if (::pipe(pipeFds) != 0) {
        qCWarning(lcLife) << "end signals: no pipe";
        pipeFds[0] = pipeFds[1] = -1;
        return;
    }
    // Non-blocking on both ends: a full pipe must not stall the handler, and the loop in
    // onReadable() has to end once the pipe is empty.
    for (const int fd : pipeFds) {
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
    holder = this;
    notifier = new QSocketNotifier(pipeFds[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] { onReadable(); });
    // The handlers go in last, when the pipe they write to is ready.
    struct sigaction sa {};
    sa.sa_handler = onEndSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < ENDS.size(); ++i)
        ::sigaction(ENDS[i], &sa, &before[i]);
}

EndSignals::~EndSignals()
{
    if (holder != this)
        return;
    // The former handlers come back before the pipe closes, so that no signal is written to a
    // closed descriptor.
    for (std::size_t i = 0; i < ENDS.size(); ++i)
        ::sigaction(ENDS[i], &before[i], nullptr);
    delete notifier;
    notifier = nullptr;
    for (int& fd : pipeFds) {
        ::close(fd);
        fd = -1;
    }
    holder = nullptr;
}

void EndSignals::onReadable()
{
    unsigned char b = 0;
    while (::read(pipeFds[0], &b, 1) == 1) {
        qCInfo(lcLife) << "end signal" << int(b);
        emit received(int(b));
    }
}
