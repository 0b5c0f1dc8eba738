#include "forms/ProgramStarter.h"

#include "core/EmulatorCommand.h"
#include "core/ProgramLookup.h"

#include <cstring>
#include <stdexcept>

#ifdef _WIN32
#include <QProcess>
#include <QString>
#include <QStringList>
#else
#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>
extern char** environ;
#endif

namespace forms {
namespace {

std::runtime_error cannotStart(const std::string& program)
{
    return std::runtime_error("The emulator program \"" + program +
                              "\" could not be found or started");
}

#ifndef _WIN32
constexpr const char* kShell = "/bin/sh";

// Starts path in a session of its own, so that it outlives the launcher and its terminal.
// Returns 0 or the error number.
int spawnInOwnSession(pid_t& pid, const char* path, const std::vector<char*>& argv)
{
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    const int error = ::posix_spawn(&pid, path, nullptr, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    return error;
}

// Collects the emulator when it ends, so that no zombie is left behind; nothing waits for it.
// The event loop watches a process descriptor (cheaper than a thread, which would cost more than
// starting the emulator); without an event loop or such descriptors, a small thread waits.
void reapWhenEnded(pid_t pid)
{
    QCoreApplication* application = QCoreApplication::instance();
    // Through syscall(): this C library's header declares pidfd_open without C linkage.
    const int fd = application ? int(::syscall(SYS_pidfd_open, pid, 0)) : -1; // close-on-exec
    if (fd >= 0) {
        auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, application);
        QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier, fd, pid] {
            ::waitpid(pid, nullptr, WNOHANG);
            notifier->setEnabled(false);
            ::close(fd);
            notifier->deleteLater();
        });
        return;
    }
    try {
        std::thread([pid] {
            while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
            }
        }).detach();
    } catch (const std::system_error&) {
        // The emulator runs by now: a reaper that cannot be had is no failure to start it.
    }
}
#endif

} // namespace

void startDetached(const std::string& programPath, const std::vector<std::string>& arguments)
{
#ifdef _WIN32
    QStringList args;
    for (const std::string& argument : arguments)
        args << QString::fromLocal8Bit(argument.c_str());
    if (!QProcess::startDetached(QString::fromLocal8Bit(programPath.c_str()), args))
        throw std::runtime_error("cannot start " + programPath);
#else
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(programPath.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    pid_t pid = 0;
    int error = spawnInOwnSession(pid, programPath.c_str(), argv);
    if (error == ENOEXEC) {
        // A script without a "#!" line: run it with the shell, with the same arguments, as
        // execvp does. The shell reads the file; it parses no command line of ours. A relative
        // path starts with "./" so that the shell neither searches PATH nor takes it for an option.
        const std::string script =
            programPath.rfind('/', 0) == 0 ? programPath : "./" + programPath;
        argv[0] = const_cast<char*>(script.c_str());
        argv.insert(argv.begin(), const_cast<char*>(kShell));
        error = spawnInOwnSession(pid, kShell, argv);
    }
    if (error != 0)
        throw std::runtime_error("cannot start " + programPath + ": " + std::strerror(error));
    reapWhenEnded(pid);
#endif
}

void startEmulator(const core::EmulatorCommand& command)
{
    const auto path = core::findProgram(command.program);
    if (!path)
        throw cannotStart(command.program);
    try {
        startDetached(*path, command.arguments());
    } catch (const std::runtime_error&) {
        throw cannotStart(command.program);
    }
}

} // namespace forms
