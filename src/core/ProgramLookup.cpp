#include "core/ProgramLookup.h"

#include "core/PathNames.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <io.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace core {
namespace {

#ifdef _WIN32
constexpr char kPathListSeparator = ';';
const std::vector<std::string> kProgramSuffixes{".com", ".exe", ".bat"};
#else
constexpr char kPathListSeparator = ':';
const std::vector<std::string> kProgramSuffixes{""};
#endif

bool isStartable(const std::string& path)
{
#ifdef _WIN32
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
#else
    struct stat info
    {
    };
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
#endif
}

std::optional<std::string> findIn(const std::string& directory, const std::string& name)
{
    for (const std::string& suffix : kProgramSuffixes) {
        const std::string candidate = joinPath(directory, name + suffix);
        if (isStartable(candidate))
            return candidate;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> findProgram(const std::string& name, const std::string& currentDirectory,
                                       const std::string& searchPath)
{
    if (auto found = findIn(currentDirectory, name))
        return found;
    std::size_t start = 0;
    while (start <= searchPath.size()) {
        std::size_t end = searchPath.find(kPathListSeparator, start);
        if (end == std::string::npos)
            end = searchPath.size();
        const std::string entry = searchPath.substr(start, end - start);
        if (auto found = findIn(entry.empty() ? currentDirectory : entry, name))
            return found;
        start = end + 1;
    }
    return std::nullopt;
}

std::optional<std::string> findProgram(const std::string& name)
{
    const char* path = std::getenv("PATH");
    return findProgram(name, currentDirectory(), path ? path : "");
}

} // namespace core
