// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/run/ProgramStarter.h"

#include "core/files/PathNames.h"
#include "core/launch/EmulatorCommand.h"
#include "core/launch/EmulatorLookup.h"
#include "core/launch/ProgramEnding.h"
#include "core/launch/ProgramLookup.h"
#include "core/launch/ShellQuote.h"
#include "forms/platform/SystemText.h"
#include "forms/run/EmulatorFailure.h"
#include "forms/run/EndingReport.h"

#include <QCoreApplication>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstring>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <system_error>

#ifdef _WIN32
#include "core/launch/WindowsCommandLine.h"
#include "core/launch/WindowsErrorPipe.h"
#include "core/launch/WindowsProcess.h"
#include "forms/run/WindowsEmulatorRun.h"
#else
#include "forms/run/EmulatorRun.h"

#include <cerrno>
#include <fcntl.h>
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

// Names the program, where it was looked for, and the system's reason.
EmulatorNotStarted cannotStart(const std::string& program, const std::string& currentDirectory,
                               const std::string& searchPath, const std::string& reason)
{
    const QString text =
        QCoreApplication::translate("forms::ProgramStarter",
                                    "The emulator program \"%1\" could not be found or started.\n"
                                    "Looked in %2, then PATH (%3).\nReason: %4")
            .arg(fromSystemText(program), fromSystemText(currentDirectory),
                 fromSystemText(searchPath), fromSystemText(reason));
    return EmulatorNotStarted(text.toStdString());
}

// The player's own choice is named by its path: there was nowhere else to look.
EmulatorNotStarted cannotStartChosen(const std::string& program, const std::string& reason)
{
    const QString text =
        QCoreApplication::translate("forms::ProgramStarter",
                                    "The emulator program \"%1\" could not be found or started.\n"
                                    "It is the one chosen with Emulator… in Play's menu.\n"
                                    "Reason: %2")
            .arg(fromSystemText(program), fromSystemText(reason));
    return EmulatorNotStarted(text.toStdString());
}

#ifndef _WIN32
constexpr const char* kShell = "/bin/sh";

// Starts path in a session of its own, so that it outlives the launcher and its terminal, with
// errorFd (unless -1) as its standard error. Returns 0 or the error number.
int spawnInOwnSession(pid_t& pid, const char* path, const std::vector<char*>& argv, int errorFd)
{
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (errorFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, errorFd, STDERR_FILENO);
    const int error = ::posix_spawn(&pid, path, &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    return error;
}

// Collects the emulator when it ends, so that no zombie is left behind; nothing waits for it.
// The event loop watches a process descriptor (cheaper than a thread, which would cost more than
// starting the emulator) and the pipe of its standard error (errorFd, -1 when not captured);
// without an event loop or such descriptors, a small thread waits and only the line on standard
// error tells of a bad ending.
void watchUntilEnded(pid_t pid, const std::string& romPath, int errorFd, EndingHandler onEnding)
{
    QCoreApplication* application = QCoreApplication::instance();
    // Through syscall(): this C library's header declares pidfd_open without C linkage.
    const int fd = application ? int(::syscall(SYS_pidfd_open, pid, 0)) : -1; // close-on-exec
    if (fd >= 0 || errorFd >= 0)
        new EmulatorRun(pid, fd, errorFd, romPath, std::move(onEnding), application);
    if (fd >= 0)
        return;
    try {
        std::thread([pid, romPath] {
            int status = 0;
            pid_t ended = -1;
            while ((ended = ::waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
            }
            if (ended == pid)
                reportEndingOnStandardError(romPath, core::endingOfWaitStatus(status));
        }).detach();
    } catch (const std::system_error&) {
        // The emulator runs by now: a reaper that cannot be had is no failure to start it.
    }
}

// A pipe for the emulator's standard error, both ends close-on-exec (the emulator gets its end
// as descriptor 2 only), or -1s when there is no event loop to read it.
struct ErrorPipe
{
    int read = -1;
    int write = -1;
};

ErrorPipe errorPipeFor(const EndingHandler& onEnding)
{
    int ends[2] = {-1, -1};
    if (!onEnding || !QCoreApplication::instance() || ::pipe2(ends, O_CLOEXEC) != 0)
        return {};
    return {ends[0], ends[1]};
}

#endif

std::string commandLine(const std::string& program, const std::vector<std::string>& arguments)
{
#ifdef _WIN32
    // The line the emulator is given, as its C runtime splits it.
    return core::windowsCommandLine(program, arguments);
#else
    return core::shellCommandLine(program, arguments);
#endif
}

} // namespace

std::string emulatorCommandLine(const core::EmulatorCommand& command,
                                const std::optional<std::string>& programPath)
{
    return commandLine(programPath.value_or(command.program), command.arguments());
}

void startDetached(const std::string& programPath, const std::vector<std::string>& arguments,
                   const std::string& romPath, EndingHandler onEnding)
{
#ifdef _WIN32
    // Exactly quoted for the program (or defused for cmd.exe when it is a batch file); it runs on
    // by itself. With an event loop, its end is watched there, and with onEnding its standard
    // error is a named pipe read there too (see WindowsEmulatorRun); without one, its handle is
    // closed here and nobody waits for it.
    QCoreApplication* application = QCoreApplication::instance();
    std::optional<core::ErrorPipe> errorPipe;
    try {
        if (application && onEnding)
            errorPipe.emplace();
    } catch (const std::runtime_error&) {
        // Played all the same, its output not read: a pipe is no reason not to start it.
    }
    core::StartedProcess process =
        core::startProcess(programPath, arguments, errorPipe ? errorPipe->writeEnd() : nullptr);
    if (!application)
        return;
    if (errorPipe)
        errorPipe->closeWriteEnd();
    new WindowsEmulatorRun(process.release(), errorPipe ? errorPipe->releaseReadEnd() : nullptr,
                           romPath, std::move(onEnding), application);
#else
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 3); // the shell and the null pointer too: one allocation
    argv.push_back(const_cast<char*>(programPath.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    const ErrorPipe errorPipe = errorPipeFor(onEnding);
    pid_t pid = 0;
    int error = spawnInOwnSession(pid, programPath.c_str(), argv, errorPipe.write);
    if (error == ENOEXEC) {
        // A script without a "#!" line: run it with the shell, with the same arguments, as
        // execvp does. The shell reads the file; it parses no command line of ours. A relative
        // path starts with "./" so that the shell neither searches PATH nor takes it for an option.
        const std::string script =
            programPath.rfind('/', 0) == 0 ? programPath : "./" + programPath;
        argv[0] = const_cast<char*>(script.c_str());
        argv.insert(argv.begin(), const_cast<char*>(kShell));
        error = spawnInOwnSession(pid, kShell, argv, errorPipe.write);
    }
    if (errorPipe.write >= 0)
        ::close(errorPipe.write);
    if (error != 0) {
        if (errorPipe.read >= 0)
            ::close(errorPipe.read);
        throw std::system_error(error, std::generic_category(), "cannot start " + programPath);
    }
    watchUntilEnded(pid, romPath, errorPipe.read, std::move(onEnding));
#endif
}

void startEmulator(const core::EmulatorCommand& command, const core::EmulatorLookup& lookup,
                   QWidget* failureOwner, core::EmulatorKind kind, RunEndHandler onEnd)
{
    using Outcome = core::EmulatorLookup::Outcome;
    if (lookup.outcome == Outcome::AskFirst)
        throw std::logic_error("the folder's own emulator was not asked about");
    const bool found = lookup.outcome != Outcome::NotFound;
    const bool chosen = found && lookup.source == core::EmulatorSource::Chosen;
    // Where a program found by its name was looked for, for a failure's text.
    const std::string currentDirectory = core::currentDirectory();
    const std::string searchPath = core::searchPathOfProcess();
    const auto fail = [&](const std::string& reason) {
        return chosen ? cannotStartChosen(lookup.program, reason)
                      : cannotStart(command.program, currentDirectory, searchPath, reason);
    };
    const std::vector<std::string> arguments = command.arguments();
    // What runs, as a line the user can paste into a shell to try it there; written whole, in one
    // go, so that nothing else's output splits it.
    std::string line = commandLine(found ? lookup.program : command.program, arguments);
    line += '\n';
    std::cerr << line << std::flush;
    if (lookup.outcome == Outcome::ChosenMissing)
        throw fail(core::unstartableReason(lookup.program));
    if (!found)
        throw fail(core::programNotFoundReason(command.program, currentDirectory, searchPath,
                                               core::programExtensionsOfProcess()));
    try {
        EndingHandler onEnding;
        if (failureOwner || onEnd)
            onEnding = [owner = QPointer<QWidget>(failureOwner), kind,
                        onEnd = std::move(onEnd)](const EmulatorFailure& failure) {
                EmulatorFailure told = failure;
                told.kind = kind;
                EmulatorFailureWindow* window = nullptr;
                if (owner && told.ending.failed())
                    window = showEmulatorFailure(owner, told);
                if (onEnd)
                    onEnd(told, window);
            };
        startDetached(lookup.program, arguments, command.romPath, std::move(onEnding));
    } catch (const std::system_error& error) {
        throw fail(error.code().message());
#ifdef _WIN32
    } catch (const core::ProgramNotStarted& error) {
        // The system's words alone: the sentence around them is ours, translated.
        throw fail(error.reason());
#endif
    } catch (const std::runtime_error& error) {
        throw fail(error.what());
    }
}

} // namespace forms
