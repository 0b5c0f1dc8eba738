// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/start/CommandLine.h"

#include "core/files/PathNames.h"
#include "core/start/Version.h"

#include <filesystem>
#include <ostream>
#include <system_error>

namespace core {

CommandLine parseCommandLine(const std::vector<std::string>& arguments)
{
    CommandLine result;
    bool optionsEnded = false;
    for (const std::string& argument : arguments) {
        const bool isOption = !optionsEnded && argument.size() > 1 && argument[0] == '-';
        if (isOption && argument == "--") {
            optionsEnded = true;
        } else if (isOption && (argument == "--help" || argument == "-h")) {
            // Help and version win over anything else given, as people expect of them.
            return {CommandLine::Action::Help, std::nullopt, false, {}};
        } else if (isOption && (argument == "--version" || argument == "-v")) {
            return {CommandLine::Action::Version, std::nullopt, false, {}};
        } else if (isOption && argument == "--new-instance") {
            result.newInstance = true;
        } else if (isOption) {
            if (result.error.empty())
                result.error = "unknown option " + argument;
        } else if (result.path) {
            if (result.error.empty())
                result.error = "only one folder or ROM can be given, not also " + argument;
        } else {
            result.path = argument;
        }
    }
    if (!result.error.empty())
        result.action = CommandLine::Action::Error;
    return result;
}

std::string usageText()
{
    return "Usage: Quorvelin5200 [--help | --version] [--new-instance] [DIR | ROM]\n";
}

std::string helpText()
{
#ifdef _WIN32
    const std::string userFolder = "%LOCALAPPDATA%\\quorvelin5200";
#else
    const std::string userFolder = "$XDG_CONFIG_HOME/quorvelin5200";
#endif
    return usageText() +
           "Lists the ROM images (*.bin, *.a52) of DIR, or of the current directory, and\n"
           "starts the 5200 emulator on the one picked. Given a ROM image, it opens the\n"
           "ROM's folder with that ROM selected. Without DIR, started in a folder with no\n"
           "ROM images and no settings file, it opens the last ROM folder used.\n"
           "\n"
           "Play runs the selected game's own emulator, else the ROM folder's own 5200\n"
           "once you have trusted it (the first Play asks), else the emulator chosen in the\n"
           "window (MAME, atari800, Altirra, 5200 or a command of your own, each given the\n"
           "options it takes), else 5200 on PATH.\n"
           "\n"
           "Settings and language files are kept in the ROM folder. Per user, in\n"
           "  " +
           userFolder +
           ",\n"
           "are the recent folders, the settings of folders that keep none, the chosen\n"
           "emulator, the trusted programs, the options kept per game, the last folder's\n"
           "options and the window's place.\n"
           "\n"
           "One launcher runs per user and display: started again, it hands the folder or\n"
           "ROM to the running one, which comes to the front, and exits.\n"
           "\n"
           "  -h, --help      show this help and exit\n"
           "  -v, --version   show the version and exit\n"
           "  --new-instance  run a launcher of its own beside a running one\n";
}

std::string versionText()
{
    return std::string("Quorvelin5200 ") + kVersion + "\n";
}

std::optional<std::string> enterStartDirectory(const std::string& directory)
{
    // Asked first, so that the reason reads the same everywhere: Windows calls a file or an empty
    // name in the way an invalid argument.
    const std::filesystem::path path = std::filesystem::u8path(directory);
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (!std::filesystem::exists(status))
        return std::make_error_code(std::errc::no_such_file_or_directory).message();
    if (!std::filesystem::is_directory(status))
        return std::make_error_code(std::errc::not_a_directory).message();
    std::filesystem::current_path(path, error);
    if (error)
        return error.message();
    return std::nullopt;
}

namespace {

// A help or version that could not be written (standard output closed, a full disk) is no
// success: the caller asked for it and did not get it.
int printRequested(const std::string& text, std::ostream& out, std::ostream& err)
{
    out << text << std::flush;
    if (out)
        return 0;
    err << "Quorvelin5200: cannot write to standard output\n" << std::flush;
    return 1;
}

} // namespace

AppliedCommandLine applyCommandLine(const std::vector<std::string>& arguments, std::ostream& out,
                                    std::ostream& err)
{
    const CommandLine commandLine = parseCommandLine(arguments);
    AppliedCommandLine applied;
    applied.newInstance = commandLine.newInstance;
    switch (commandLine.action) {
    case CommandLine::Action::Help:
        applied.exitStatus = printRequested(helpText(), out, err);
        return applied;
    case CommandLine::Action::Version:
        applied.exitStatus = printRequested(versionText(), out, err);
        return applied;
    case CommandLine::Action::Error:
        applied.fault = commandLine.error;
        break;
    case CommandLine::Action::Run: {
        if (!commandLine.path)
            return applied;
        const std::string& path = *commandLine.path;
        const PathKind kind = classifyPath(path);
        std::string folder = path;
        if (kind == PathKind::RomImage) {
            folder = parentDirectory(path);
            applied.romName = splitPath(path).name;
        }
        if (kind == PathKind::OtherFile) {
            applied.fault = path + ": not a ROM image (*.bin, *.a52) or a folder";
            applied.refusedKind = kind;
            applied.refusedPath = path;
            break;
        }
        // Made absolute before the folder is entered: relative, it names a place from here.
        const std::string absolute = absolutePath(path, currentDirectory());
        if (const auto reason = enterStartDirectory(folder)) {
            applied.fault = path + ": " + *reason;
            applied.refusedKind = kind;
            applied.refusedPath = path;
            break;
        }
        applied.path = absolute;
        return applied;
    }
    }
    err << "Quorvelin5200: " << applied.fault << "\n" << usageText() << std::flush;
    applied.exitStatus = kUsageExitStatus;
    return applied;
}

} // namespace core
