// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/DirectoryListing.h"

#include "core/files/PathNames.h"
#include "core/text/AsciiCase.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#ifdef _WIN32
#include "core/text/WideText.h"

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

struct SortEntry
{
    std::uint64_t prefix; // big-endian, so integer order is byte order; a short key pads 0
    std::size_t index;
};

// Orders entries by prefix, equal ones kept in their order: one pass over the keys counts the
// values of all eight bytes, then one pass for each byte in which the keys differ, the last byte
// first. Its cost per name stays the same for a thousand names and for a hundred thousand, where
// a comparison sort's grows with the logarithm.
void sortByPrefix(std::vector<SortEntry>& entries)
{
    constexpr int kBytes = 8;
    std::array<std::array<std::size_t, 256>, kBytes> counts{};
    for (const SortEntry& entry : entries)
        for (int b = 0; b < kBytes; ++b)
            ++counts[std::size_t(b)][(entry.prefix >> (8 * b)) & 0xff];
    std::vector<SortEntry> sorted(entries.size());
    for (int b = 0; b < kBytes; ++b) {
        std::array<std::size_t, 256>& count = counts[std::size_t(b)];
        // A byte that all keys share leaves the order as it is: names sharing their ends
        // (" (1984)") cost no pass for those bytes.
        if (std::find(count.begin(), count.end(), entries.size()) != count.end())
            continue;
        std::size_t position = 0;
        for (std::size_t& slot : count)
            position += std::exchange(slot, position);
        for (const SortEntry& entry : entries)
            sorted[count[(entry.prefix >> (8 * b)) & 0xff]++] = entry;
        entries.swap(sorted);
    }
}

} // namespace

// Every name is folded once, into one buffer. Names in one folder tend to share a long start
// ("Game Name 1..."), so each entry carries the eight folded bytes after the start all names
// share: most names are told apart by that one integer, ordered without comparing strings, and
// only names whose eight bytes are alike are compared whole.
void sortCaseInsensitive(NameList& names)
{
    const std::string& bytes = names.bytes();
    std::string folded(bytes.size(), '\0');
    std::transform(bytes.begin(), bytes.end(), folded.begin(), foldAsciiCase);
    const std::string_view keys(folded);
    const auto key = [&](std::size_t i) {
        const std::string_view name = names[i];
        return keys.substr(std::size_t(name.data() - bytes.data()), name.size());
    };

    std::size_t shared = names.empty() ? 0 : key(0).size();
    for (std::size_t i = 1; i < names.size() && shared > 0; ++i) {
        const std::string_view k = key(i);
        const std::size_t limit = std::min(shared, k.size());
        shared = std::size_t(
            std::mismatch(k.begin(), k.begin() + std::ptrdiff_t(limit), key(0).begin()).first -
            k.begin());
    }

    std::vector<SortEntry> entries(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string_view rest = key(i).substr(shared);
        std::uint64_t prefix = 0;
        for (std::size_t b = 0; b < 8; ++b)
            prefix = (prefix << 8) | (b < rest.size() ? static_cast<unsigned char>(rest[b]) : 0u);
        entries[i] = {prefix, i};
    }
    sortByPrefix(entries);
    const auto wholeNameLess = [&](const SortEntry& a, const SortEntry& b) {
        const int byKey = key(a.index).compare(key(b.index));
        return byKey != 0 ? byKey < 0 : names[a.index] < names[b.index];
    };
    for (auto run = entries.begin(); run != entries.end();) {
        const std::uint64_t prefix = run->prefix;
        const auto end = std::find_if(run, entries.end(),
                                      [&](const SortEntry& e) { return e.prefix != prefix; });
        if (end - run > 1)
            std::sort(run, end, wholeNameLess);
        run = end;
    }

    NameList sorted;
    sorted.reserve(names.size(), bytes.size());
    for (const SortEntry& entry : entries)
        sorted.push_back(names[entry.index]);
    names = std::move(sorted);
}

namespace {

// A mask list read once. Masks of the usual form, "*" and a text without wildcards ("*.bin"),
// become folded suffixes: each name's last bytes are folded once and compared with every suffix,
// with no backtracking over a long name. Any other mask is matched by matchesMask.
class MaskList
{
public:
    explicit MaskList(std::string_view list)
    {
        for (std::size_t start = 0;;) {
            const std::size_t end = list.find(';', start);
            const std::string_view mask = list.substr(start, end - start);
            if (!mask.empty() && mask.front() == '*' &&
                mask.find_first_of("*?", 1) == std::string_view::npos &&
                mask.size() - 1 <= kLongestSuffix) {
                std::string suffix(mask.substr(1));
                std::transform(suffix.begin(), suffix.end(), suffix.begin(), foldAsciiCase);
                longest_ = std::max(longest_, suffix.size());
                suffixes_.push_back(std::move(suffix));
            } else {
                patterns_.emplace_back(mask);
            }
            if (end == std::string_view::npos)
                break;
            start = end + 1;
        }
    }

    bool matches(std::string_view name) const
    {
        char tail[kLongestSuffix];
        const std::size_t length = std::min(name.size(), longest_);
        std::transform(name.end() - std::ptrdiff_t(length), name.end(), tail, foldAsciiCase);
        const std::string_view folded(tail, length);
        for (const std::string& suffix : suffixes_)
            if (folded.size() >= suffix.size() &&
                folded.substr(folded.size() - suffix.size()) == suffix)
                return true;
        for (const std::string& pattern : patterns_)
            if (matchesMask(name, pattern))
                return true;
        return false;
    }

private:
    static constexpr std::size_t kLongestSuffix = 32;
    std::vector<std::string> suffixes_;
    std::vector<std::string> patterns_;
    std::size_t longest_ = 0;
};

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
    return MaskList(list).matches(name);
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

// Hands each listable plain file of directory that matches the masks to take, until take returns
// false.
template <typename Take>
void forEachMatch(const std::string& directory, std::string_view mask, Take take)
{
    const MaskList masks(mask);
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
        const std::string name = narrow(entry.cFileName);
        if (isListable(name) && masks.matches(name) && !take(std::string_view(name)))
            break;
    } while (::FindNextFileW(find, &entry));
    ::FindClose(find);
#else
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(directory.c_str()), &::closedir);
    if (!dir)
        return;
    while (const struct dirent* entry = ::readdir(dir.get())) {
        const std::string_view name = entry->d_name;
        if (isListable(name) && masks.matches(name) && isPlainFile(directory, entry) && !take(name))
            break;
    }
#endif
}

} // namespace

NameList listNames(const std::string& directory, const std::string& mask)
{
    NameList names;
    forEachMatch(directory, mask, [&](std::string_view name) {
        names.push_back(name);
        return true;
    });
    sortCaseInsensitive(names);
    return names;
}

std::vector<std::string> listDirectory(const std::string& directory, const std::string& mask)
{
    return listNames(directory, mask).strings();
}

bool holdsMatchingFile(const std::string& directory, const std::string& mask)
{
    bool found = false;
    forEachMatch(directory, mask, [&](std::string_view) {
        found = true;
        return false;
    });
    return found;
}

} // namespace core
