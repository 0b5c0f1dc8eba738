// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace core {

// What the emulator lookup goes on: found by findEmulatorCandidates, or given by a test.
struct EmulatorCandidates
{
    // The ROM folder's own program: the first of the names tried there that can be started (on
    // Windows "5200" stands for 5200.com, 5200.exe, ... in PATHEXT's order).
    std::optional<std::string> folderProgram;
    bool folderProgramTrusted = false; // that very file, by its path and contents
    // That very file was passed over for the other emulator: that one runs unasked, when there
    // is one (the caller sets it; findEmulatorCandidates leaves it false).
    bool folderProgramPassedOver = false;
    std::optional<std::string> chosen; // the program the player chose in the window
    bool chosenStartable = false;      // it is still there and can be started
    // chosen is the selected game's own emulator: the player's choice for that very game, which
    // comes before the folder's program too.
    bool chosenForGame = false;
    // The program on the search path, outside the ROM folder (findEmulatorCandidates looks for it
    // only where the two above leave the answer open).
    std::optional<std::string> onSearchPath;
};

enum class EmulatorSource
{
    Folder,
    Chosen,
    SearchPath,
};

struct EmulatorLookup
{
    enum class Outcome
    {
        Run,           // start program
        AskFirst,      // program is the ROM folder's own, not trusted: nothing runs unasked
        ChosenMissing, // program is the player's choice, gone or not startable: an error
        NotFound,      // no program at all: an error
    };
    Outcome outcome = Outcome::NotFound;
    std::string program;
    EmulatorSource source = EmulatorSource::SearchPath; // where program comes from
    // AskFirst: the program that runs instead when the player does not trust the folder's own,
    // if there is one.
    std::optional<std::string> alternative;
};

// The lookup order: a game's own emulator, the ROM folder's own program once trusted, then the
// program the player chose, then the one on the search path. A folder's program that is not trusted
// is asked about first, naming what would run otherwise; the player's choice is that answer when it
// is the very same path. A chosen program that has gone is an error, never passed over for another.
EmulatorLookup lookUpEmulator(const EmulatorCandidates& candidates);

// The candidates for program name (kEmulatorProgram) in folder, the ROM folder (the current
// directory, as a full path), with the player's choice, the search path and (Windows) PATHEXT.
// isTrusted is asked about the folder's own program only: its contents' digest is the caller's.
EmulatorCandidates findEmulatorCandidates(const std::string& name, const std::string& folder,
                                          const std::optional<std::string>& chosen,
                                          const std::string& searchPath, const std::string& pathExt,
                                          const std::function<bool(const std::string&)>& isTrusted);

// findProgram on the search path alone, leaving out what lies in the ROM folder: entries that
// name folder itself and those relative to the current directory (an empty entry, ".", "bin"),
// which are all places inside the opened folder. A program there is the folder's own.
std::optional<std::string> findProgramOutside(const std::string& name, const std::string& folder,
                                              const std::string& searchPath,
                                              const std::string& pathExt);

} // namespace core
