// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/ShippedLanguages.h"

#include "core/files/DirectoryListing.h"
#include "core/files/PathNames.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace core {

namespace {

// Beside an installed program, then in the build tree beside the program itself.
std::vector<std::string> shippedDataDirectories(const std::string& programDirectory,
                                                const std::string& folder)
{
    // The parent is written as "..", so with programDirectory "/opt/app/bin" the first candidate
    // lies under "/opt/app/bin/../share"; shippedLanguages resolves such a path before handing it
    // out.
    const std::string parent = joinPath(programDirectory, "..");
    return {joinPath(joinPath(joinPath(parent, "share"), "quorvelin5200"), folder),
            joinPath(programDirectory, folder)};
}

} // namespace

std::vector<std::string> shippedLanguageDirectories(const std::string& programDirectory)
{
    return shippedDataDirectories(programDirectory, "languages");
}

std::vector<std::string> shippedTranslationDirectories(const std::string& programDirectory)
{
    return shippedDataDirectories(programDirectory, "translations");
}

std::vector<std::string> shippedLanguages(const std::string& programDirectory,
                                          const std::vector<std::string>& ownNames)
{
    std::vector<std::string> paths;
    for (const std::string& directory : shippedLanguageDirectories(programDirectory)) {
        // With an error code instead of an exception, a folder that cannot be examined counts as
        // not there and the next one is tried.
        std::error_code error;
        if (!std::filesystem::is_directory(directory, error))
            continue;
        // Stored as the user's choice, so named without "..": short and plain.
        const std::filesystem::path real = std::filesystem::canonical(directory, error);
        // If the path cannot be resolved, the files are still listed, under the path as it was
        // joined.
        const std::string folder = error ? directory : real.string();
        for (const std::string& name : listDirectory(folder, "*.lng"))
            if (std::find(ownNames.begin(), ownNames.end(), name) == ownNames.end())
                paths.push_back(joinPath(folder, name));
        // The first folder that exists ends the search even when it gave no names, so the two
        // folders' languages are never mixed.
        break;
    }
    return paths;
}

std::optional<std::string> shippedLanguage(const std::string& programDirectory,
                                           const std::string& fileName)
{
    // No own names are passed, so a shipped file is found even when the start directory has one of
    // that name. Names must match exactly, case included.
    for (const std::string& path : shippedLanguages(programDirectory, {}))
        if (splitPath(path).name == fileName)
            return path;
    return std::nullopt;
}

} // namespace core
