#pragma once
#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs a step in a child process whose files cannot grow past `room` bytes, as on a disk that
// fills up: a write beyond it fails with EFBIG (the signal it would raise is ignored). Gives
// the step's result, or -1 when the child did not end normally. The child leaves at once
// (no cleanup of the parent's objects runs there).
namespace FullDisk {
inline int run(long room, const std::function<int()>& step)
{
    const pid_t pid = fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit lim{rlim_t(room), rlim_t(room)};
        if (setrlimit(RLIMIT_FSIZE, &lim) != 0)
            _exit(100);
        _exit(step() & 0x7f);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}
}
