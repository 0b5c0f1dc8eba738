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
#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
extern char** environ;
#endif

namespace forms {
namespace {

std::runtime_error cannotStart(const std::string& program)
{
    return std::runtime_error("The emulator program \"" + program +
                              "\" could not be found or started");
}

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

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // Its own session, so the emulator outlives the launcher and its terminal.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    pid_t pid = 0;
    const int error =
        ::posix_spawn(&pid, programPath.c_str(), nullptr, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    if (error != 0)
        throw std::runtime_error("cannot start " + programPath + ": " + std::strerror(error));
    // Reap the emulator when it ends so that no zombie is left behind; nothing waits for it.
    // The emulator runs by now, so a reaper that cannot be had is no failure to start it.
    try {
        std::thread([pid] {
            int status = 0;
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
        }).detach();
    } catch (const std::system_error&) {
    }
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
