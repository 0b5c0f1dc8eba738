// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

namespace bench {

// A process started in a directory that dies with the process that started it, so nothing is
// left running when a benchmark is interrupted; ended and reaped by its pid.
class ChildProcess
{
public:
    ChildProcess(const std::vector<std::string>& argv, const std::string& directory,
                 int keepOpenFd = -1);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }
    // A descriptor that becomes readable when the process ends (a pidfd).
    int exitFd() const { return exitFd_; }
    // Ends the process with SIGTERM and waits for it; returns its peak resident memory in KiB.
    long stop();
    // Waits for the process to end by itself; returns its status as waitpid() gives it.
    int wait();

private:
    void forget();

    pid_t pid_ = -1;
    int exitFd_ = -1;
};

} // namespace bench
