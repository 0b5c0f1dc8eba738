#include "core/ApplicationTitle.h"

#include <algorithm>
#include <cctype>

namespace core {

std::string applicationTitle(const std::string& programPath)
{
    const std::size_t slash = programPath.find_last_of("/\\");
    std::string title = programPath.substr(slash == std::string::npos ? 0 : slash + 1);
    title = title.substr(0, title.find('.'));
    if (!title.empty())
        std::transform(title.begin() + 1, title.end(), title.begin() + 1,
                       [](unsigned char c) { return c < 0x80 ? char(std::tolower(c)) : char(c); });
    return title;
}

} // namespace core
