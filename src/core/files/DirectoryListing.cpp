// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/DirectoryListing.h"

#include "core/AsciiCase.h"
#include "core/files/PathNames.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <numeric>
#include <string_view>

#ifdef _WIN32
#include "core/WideText.h"

#include <windows.h>
#else
#include <dirent.h>
#include <sys/stat.h>
#endif

namespace core {
namespace {

bool isListable(std::string_view name)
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

// Sorts in caseInsensitiveLess order. Every name is folded once, into one buffer. Names in one
// folder tend to share a long start ("Game Name 1..."), so each entry also carries the eight
// folded bytes after the start all names share: most comparisons end on that one integer, and
// the sort stays in cache instead of chasing a hundred thousand strings.
void sortCaseInsensitive(std::vector<std::string>& names)
{
    std::vector<std::size_t> offsets(names.size() + 1, 0);
    for (std::size_t i = 0; i < names.size(); ++i)
        offsets[i + 1] = offsets[i] + names[i].size();
    std::string folded(offsets.back(), '\0');
    for (std::size_t i = 0; i < names.size(); ++i)
        std::transform(names[i].begin(), names[i].end(),
                       folded.begin() + std::ptrdiff_t(offsets[i]), foldAsciiCase);
    const std::string_view keys(folded);
    const auto key = [&](std::size_t i) {
        return keys.substr(offsets[i], offsets[i + 1] - offsets[i]);
    };

    std::size_t shared = names.empty() ? 0 : key(0).size();
    for (std::size_t i = 1; i < names.size() && shared > 0; ++i) {
        const std::string_view k = key(i);
        const std::size_t limit = std::min(shared, k.size());
        shared = std::size_t(
            std::mismatch(k.begin(), k.begin() + std::ptrdiff_t(limit), key(0).begin()).first -
            k.begin());
    }

    struct Entry
    {
        std::uint64_t prefix; // big-endian, so integer order is byte order; a short key pads 0
        std::size_t index;
    };
    std::vector<Entry> entries(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string_view rest = key(i).substr(shared);
        std::uint64_t prefix = 0;
        for (std::size_t b = 0; b < 8; ++b)
            prefix = (prefix << 8) | (b < rest.size() ? static_cast<unsigned char>(rest[b]) : 0u);
        entries[i] = {prefix, i};
    }
    std::sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix;
        const int byKey = key(a.index).compare(key(b.index));
        return byKey != 0 ? byKey < 0 : names[a.index] < names[b.index];
    });
    std::vector<std::string> sorted;
    sorted.reserve(names.size());
    for (const Entry& entry : entries)
        sorted.push_back(std::move(names[entry.index]));
    names.swap(sorted);
}

} // namespace

bool matchesMask(std::string_view name, std::string_view mask)
{
    // The usual mask, "*.bin": a suffix compared without regard to case, with no backtracking
    // over every position of a long name.
    if (!mask.empty() && mask.front() == '*' &&
        mask.find_first_of("*?", 1) == std::string_view::npos)
        return endsWithNoCase(name, mask.substr(1));
    std::size_t n = 0, m = 0;
    std::size_t starMask = std::string_view::npos, starName = 0;
    while (n < name.size()) {
        if (m < mask.size() &&
            (mask[m] == '?' || foldAsciiCase(mask[m]) == foldAsciiCase(name[n]))) {
            ++n;
            ++m;
        } else if (m < mask.size() && mask[m] == '*') {
            starMask = m++;
            starName = n;
        } else if (starMask != std::string_view::npos) {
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

bool matchesMaskList(std::string_view name, std::string_view list)
{
    for (std::size_t start = 0;;) {
        const std::size_t end = list.find(';', start);
        if (matchesMask(name, list.substr(start, end - start)))
            return true;
        if (end == std::string_view::npos)
            return false;
        start = end + 1;
    }
}

bool caseInsensitiveLess(const std::string& a, const std::string& b)
{
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const auto x = static_cast<unsigned char>(foldAsciiCase(a[i]));
        const auto y = static_cast<unsigned char>(foldAsciiCase(b[i]));
        if (x != y)
            return x < y;
    }
    if (a.size() != b.size())
        return a.size() < b.size();
    return a < b;
}

namespace {

// Hands each listable plain file of directory that matches mask to take, until take returns
// false.
template <typename Take>
void forEachMatch(const std::string& directory, std::string_view mask, Take take)
{
#ifdef _WIN32
    // All names, matched here: the system's own mask would also match the short 8.3 names
    // ("*.bin" would list "Long name.binary" through "LONGNA~1.BIN").
    WIN32_FIND_DATAW entry;
    const HANDLE find =
        ::FindFirstFileExW(widen(joinPath(directory, "*")).c_str(), FindExInfoBasic, &entry,
                           FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (find == INVALID_HANDLE_VALUE)
        return;
    // Folders and devices are no files; hidden and system files are left out as a file list
    // of plain files leaves them out there.
    constexpr DWORD kNotListed = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE |
                                 FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    do {
        if ((entry.dwFileAttributes & kNotListed) != 0)
            continue;
        std::string name = narrow(entry.cFileName);
        if (isListable(name) && matchesMaskList(name, mask) && !take(std::move(name)))
            break;
    } while (::FindNextFileW(find, &entry));
    ::FindClose(find);
#else
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(directory.c_str()), &::closedir);
    if (!dir)
        return;
    while (const struct dirent* entry = ::readdir(dir.get())) {
        const std::string_view name = entry->d_name;
        if (isListable(name) && matchesMaskList(name, mask) && isPlainFile(directory, entry) &&
            !take(std::string(name)))
            break;
    }
#endif
}

} // namespace

std::vector<std::string> listDirectory(const std::string& directory, const std::string& mask)
{
    std::vector<std::string> names;
    forEachMatch(directory, mask, [&](std::string name) {
        names.push_back(std::move(name));
        return true;
    });
    sortCaseInsensitive(names);
    return names;
}

bool holdsMatchingFile(const std::string& directory, const std::string& mask)
{
    bool found = false;
    forEachMatch(directory, mask, [&](std::string) {
        found = true;
        return false;
    });
    return found;
}

} // namespace core
