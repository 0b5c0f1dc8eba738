// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/launch/EmulatorLookup.h"

#include "core/launch/ProgramLookup.h"

#include <filesystem>
#include <system_error>
#include <vector>

namespace core {
namespace {

bool isSameFolder(const std::string& a, const std::string& b)
{
    if (a == b)
        return true;
    std::error_code error;
    return std::filesystem::equivalent(std::filesystem::u8path(a), std::filesystem::u8path(b),
                                       error);
}

} // namespace

EmulatorLookup lookUpEmulator(const EmulatorCandidates& candidates)
{
    using Outcome = EmulatorLookup::Outcome;
    const bool chosenGone = candidates.chosen && !candidates.chosenStartable;

    std::optional<EmulatorLookup> otherwise;
    if (candidates.chosen && candidates.chosenStartable)
        otherwise = EmulatorLookup{Outcome::Run, *candidates.chosen, EmulatorSource::Chosen, {}};
    else if (chosenGone)
        otherwise =
            EmulatorLookup{Outcome::ChosenMissing, *candidates.chosen, EmulatorSource::Chosen, {}};
    else if (candidates.onSearchPath)
        otherwise =
            EmulatorLookup{Outcome::Run, *candidates.onSearchPath, EmulatorSource::SearchPath, {}};

    if (candidates.chosenForGame && otherwise && otherwise->source == EmulatorSource::Chosen)
        return *otherwise;
    if (candidates.folderProgram) {
        const std::string& own = *candidates.folderProgram;
        if (candidates.folderProgramTrusted)
            return {Outcome::Run, own, EmulatorSource::Folder, {}};
        // Answered before: the other emulator, or the error of a choice that has gone.
        if (candidates.folderProgramPassedOver && otherwise)
            return *otherwise;
        // Chosen in the window by the player: that is the answer the question would ask for.
        if (otherwise && otherwise->outcome == Outcome::Run &&
            otherwise->source == EmulatorSource::Chosen && otherwise->program == own)
            return *otherwise;
        EmulatorLookup ask{Outcome::AskFirst, own, EmulatorSource::Folder, {}};
        if (otherwise && otherwise->outcome == Outcome::Run)
            ask.alternative = otherwise->program;
        return ask;
    }
    if (otherwise)
        return *otherwise;
    return {};
}

std::optional<std::string> findProgramOutside(const std::string& name, const std::string& folder,
                                              const std::string& searchPath,
                                              const std::string& pathExt)
{
    // With no current directory given, its place in the list (first, and for each empty entry)
    // stays empty.
    const std::vector<std::string> directories = programSearchDirectories("", searchPath);
    for (std::size_t i = 1; i < directories.size(); ++i) {
        const std::string& directory = directories[i];
        if (directory.empty() || !std::filesystem::u8path(directory).is_absolute() ||
            isSameFolder(directory, folder))
            continue;
        for (const std::string& candidate : programCandidates(directory, name, pathExt))
            if (isStartableProgram(candidate))
                return candidate;
    }
    return std::nullopt;
}

EmulatorCandidates findEmulatorCandidates(const std::string& name, const std::string& folder,
                                          const std::optional<std::string>& chosen,
                                          const std::string& searchPath, const std::string& pathExt,
                                          const std::function<bool(const std::string&)>& isTrusted)
{
    EmulatorCandidates candidates;
    for (const std::string& candidate : programCandidates(folder, name, pathExt))
        if (isStartableProgram(candidate)) {
            candidates.folderProgram = candidate;
            candidates.folderProgramTrusted = isTrusted(candidate);
            break;
        }
    if (chosen && !chosen->empty()) {
        candidates.chosen = chosen;
        candidates.chosenStartable = isStartableProgram(*chosen);
    }
    // Only where neither a trusted folder program nor the player's choice decides: each entry of
    // the search path costs a few file system calls at every Play.
    if (!candidates.folderProgramTrusted && !candidates.chosen)
        candidates.onSearchPath = findProgramOutside(name, folder, searchPath, pathExt);
    return candidates;
}

} // namespace core
