#include "core/PathNames.h"

#include <filesystem>
#include <system_error>

namespace core {

std::string joinPath(const std::string& directory, const std::string& name)
{
    if (!directory.empty() && (directory.back() == kPathSeparator || directory.back() == '/'))
        return directory + name;
    return directory + kPathSeparator + name;
}

std::string currentDirectory()
{
    std::error_code error;
    const std::filesystem::path path = std::filesystem::current_path(error);
    return error ? std::string(".") : path.string();
}

} // namespace core
