#include "core/ShippedLanguages.h"

#include "core/files/DirectoryListing.h"
#include "core/files/PathNames.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace core {

std::vector<std::string> shippedLanguageDirectories(const std::string& programDirectory)
{
    const std::string parent = joinPath(programDirectory, "..");
    return {joinPath(joinPath(joinPath(parent, "share"), "quorvelin5200"), "languages"),
            joinPath(programDirectory, "languages")};
}

std::vector<std::string> shippedLanguages(const std::string& programDirectory,
                                          const std::vector<std::string>& ownNames)
{
    std::vector<std::string> paths;
    for (const std::string& directory : shippedLanguageDirectories(programDirectory)) {
        std::error_code error;
        if (!std::filesystem::is_directory(directory, error))
            continue;
        // Stored as the user's choice, so named without "..": short and plain.
        const std::filesystem::path real = std::filesystem::canonical(directory, error);
        const std::string folder = error ? directory : real.string();
        for (const std::string& name : listDirectory(folder, "*.lng"))
            if (std::find(ownNames.begin(), ownNames.end(), name) == ownNames.end())
                paths.push_back(joinPath(folder, name));
        break;
    }
    return paths;
}

} // namespace core
