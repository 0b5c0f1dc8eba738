#include "core/DirectoryListing.h"

#include "core/PathNames.h"

#include <algorithm>
#include <memory>

#ifdef _WIN32
#include <filesystem>
#include <system_error>
#else
#include <dirent.h>
#include <sys/stat.h>
#endif

namespace core {
namespace {

char foldCase(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

bool isListable(const std::string& name)
{
    return !name.empty() && name.front() != '.';
}

#ifndef _WIN32
bool isPlainFile(const std::string& directory, const struct dirent* entry)
{
    if (entry->d_type == DT_REG)
        return true;
    if (entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN)
        return false;
    // Follow the link (or ask, where the file system does not say the type).
    struct stat info
    {
    };
    return ::stat(joinPath(directory, entry->d_name).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}
#endif

} // namespace

bool matchesMask(const std::string& name, const std::string& mask)
{
    std::size_t n = 0, m = 0;
    std::size_t starMask = std::string::npos, starName = 0;
    while (n < name.size()) {
        if (m < mask.size() && (mask[m] == '?' || foldCase(mask[m]) == foldCase(name[n]))) {
            ++n;
            ++m;
        } else if (m < mask.size() && mask[m] == '*') {
            starMask = m++;
            starName = n;
        } else if (starMask != std::string::npos) {
            m = starMask + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == '*')
        ++m;
    return m == mask.size();
}

bool caseInsensitiveLess(const std::string& a, const std::string& b)
{
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const auto x = static_cast<unsigned char>(foldCase(a[i]));
        const auto y = static_cast<unsigned char>(foldCase(b[i]));
        if (x != y)
            return x < y;
    }
    if (a.size() != b.size())
        return a.size() < b.size();
    return a < b;
}

std::vector<std::string> listDirectory(const std::string& directory, const std::string& mask)
{
    std::vector<std::string> names;
#ifdef _WIN32
    std::error_code error;
    for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (isListable(name) && matchesMask(name, mask) && it->is_regular_file(error))
            names.push_back(name);
    }
#else
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(directory.c_str()), &::closedir);
    if (!dir)
        return names;
    while (const struct dirent* entry = ::readdir(dir.get())) {
        const std::string name = entry->d_name;
        if (isListable(name) && matchesMask(name, mask) && isPlainFile(directory, entry))
            names.push_back(name);
    }
#endif
    std::sort(names.begin(), names.end(), caseInsensitiveLess);
    return names;
}

} // namespace core
