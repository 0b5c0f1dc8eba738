// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/launch/KnownEmulators.h"

#include "core/files/PathNames.h"
#include "core/launch/EmulatorLookup.h"
#include "core/launch/ProgramLookup.h"

namespace core {
namespace {

// Picks an emulator for a player who has named none, by trying the rows of a fixed table from the
// top. The shorter findKnownEmulator only adds the platform's package folders and hands over to
// the longer one, which does the search. The first startable program ends it, and its row supplies
// the kind.
struct KnownProgram
{
    EmulatorKind kind;
    const char* name; // as looked up: on Windows each extension of PATHEXT is tried
};

// Altirra is a Windows program: looked for everywhere all the same, as wine runs it too.
constexpr KnownProgram kKnownPrograms[] = {
    {EmulatorKind::Mame, "mame"},
    {EmulatorKind::Atari800, "atari800"},
    {EmulatorKind::Altirra, "Altirra64"},
    {EmulatorKind::Altirra, "Altirra"},
};

} // namespace

std::optional<EmulatorSetup> findKnownEmulator(const std::string& folder,
                                               const std::string& searchPath,
                                               const std::string& pathExt)
{
#ifdef _WIN32
    return findKnownEmulator(folder, searchPath, pathExt, {});
#else
    return findKnownEmulator(folder, searchPath, pathExt, {"/usr/games", "/usr/local/games"});
#endif
}

std::optional<EmulatorSetup> findKnownEmulator(const std::string& folder,
                                               const std::string& searchPath,
                                               const std::string& pathExt,
                                               const std::vector<std::string>& packageFolders)
{
    // The program is the outer loop, so table order outweighs place: mame in /usr/games wins over
    // atari800 on the search path, and Altirra64 over Altirra.
    for (const KnownProgram& known : kKnownPrograms) {
        if (const auto found = findProgramOutside(known.name, folder, searchPath, pathExt))
            return EmulatorSetup{*found, known.kind, {}};
        // programCandidates only builds paths without looking at the disk, so each must pass
        // isStartableProgram before it is returned.
        for (const std::string& packageFolder : packageFolders)
            for (const std::string& path : programCandidates(packageFolder, known.name, pathExt))
                if (isStartableProgram(path))
                    return EmulatorSetup{path, known.kind, {}};
    }
    return std::nullopt;
}

} // namespace core
