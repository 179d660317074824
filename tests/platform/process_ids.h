#pragma once
// Process numbers for tests of files named after processes: one of a
// process that has ended, one of a process that runs until the test ends.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

// The number of a child that has ended and been reaped (-1 when no child
// could be made). The system hands numbers out in rising order and wraps
// only after the whole range, so the number stays free for the short
// while a test needs it; still_ended() tells when it was given out again.
inline pid_t ended_process() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    if (child > 0) ::waitpid(child, nullptr, 0);
    return child;
}

inline bool still_ended(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

// A child that waits, doing nothing, until this object goes.
class RunningChild {
public:
    RunningChild() {
        int ends[2];
        if (::pipe(ends) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ends[1]);
            char byte;
            while (::read(ends[0], &byte, 1) > 0) {
            }
            ::_exit(0);
        }
        ::close(ends[0]);
        hold_ = ends[1];
    }
    ~RunningChild() {
        if (hold_ >= 0) ::close(hold_);
        if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
    }
    RunningChild(const RunningChild&) = delete;
    RunningChild& operator=(const RunningChild&) = delete;

    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    int hold_ = -1;
};
