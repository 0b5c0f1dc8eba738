#include "core/ProgramLookup.h"

#include "core/PathNames.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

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

std::vector<std::string> candidates(const std::string& directory, const std::string& name)
{
    std::vector<std::string> paths;
    for (const std::string& suffix : kProgramSuffixes)
        paths.push_back(joinPath(directory, name + suffix));
    return paths;
}

const char* searchPathOfProcess()
{
    const char* path = std::getenv("PATH");
    return path ? path : "";
}

} // namespace

std::vector<std::string> programSearchDirectories(const std::string& currentDirectory,
                                                  const std::string& searchPath)
{
    std::vector<std::string> directories{currentDirectory};
    std::size_t start = 0;
    while (start <= searchPath.size()) {
        std::size_t end = searchPath.find(kPathListSeparator, start);
        if (end == std::string::npos)
            end = searchPath.size();
        const std::string entry = searchPath.substr(start, end - start);
        directories.push_back(entry.empty() ? currentDirectory : entry);
        start = end + 1;
    }
    return directories;
}

std::optional<std::string> findProgram(const std::string& name, const std::string& currentDirectory,
                                       const std::string& searchPath)
{
    for (const std::string& directory : programSearchDirectories(currentDirectory, searchPath))
        for (const std::string& candidate : candidates(directory, name))
            if (isStartable(candidate))
                return candidate;
    return std::nullopt;
}

std::optional<std::string> findProgram(const std::string& name)
{
    return findProgram(name, currentDirectory(), searchPathOfProcess());
}

std::string programNotFoundReason(const std::string& name, const std::string& currentDirectory,
                                  const std::string& searchPath)
{
    // Something by that name that findProgram passed over can only be one that cannot be run.
    for (const std::string& directory : programSearchDirectories(currentDirectory, searchPath))
        for (const std::string& candidate : candidates(directory, name)) {
            std::error_code error;
            if (std::filesystem::exists(candidate, error))
                return std::make_error_code(std::errc::permission_denied).message();
        }
    return std::make_error_code(std::errc::no_such_file_or_directory).message();
}

std::string describeProgramSearch(const std::string& currentDirectory,
                                  const std::string& searchPath)
{
    return currentDirectory + ", then PATH (" + searchPath + ")";
}

} // namespace core
