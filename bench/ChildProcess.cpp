// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChildProcess.h"

#include <csignal>
#include <stdexcept>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::string& directory,
                           int keepOpenFd)
{
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    const pid_t parent = ::getpid();
    pid_ = ::fork();
    if (pid_ < 0)
        throw std::runtime_error("cannot fork");
    if (pid_ == 0) {
        // Only async-signal-safe calls from here to exec.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent || ::chdir(directory.c_str()) != 0)
            ::_exit(127);
        if (keepOpenFd >= 0)
            ::fcntl(keepOpenFd, F_SETFD, 0);
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    exitFd_ = int(::syscall(SYS_pidfd_open, pid_, 0));
}

ChildProcess::~ChildProcess()
{
    stop();
}

long ChildProcess::stop()
{
    if (pid_ < 0)
        return 0;
    ::kill(pid_, SIGTERM);
    int status = 0;
    struct rusage usage
    {
    };
    ::wait4(pid_, &status, 0, &usage);
    forget();
    return usage.ru_maxrss;
}

int ChildProcess::wait()
{
    int status = -1;
    if (pid_ >= 0 && ::waitpid(pid_, &status, 0) == pid_)
        forget();
    return status;
}

void ChildProcess::forget()
{
    pid_ = -1;
    if (exitFd_ >= 0)
        ::close(exitFd_);
    exitFd_ = -1;
}

} // namespace bench
