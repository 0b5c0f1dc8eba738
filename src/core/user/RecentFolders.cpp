// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/user/RecentFolders.h"

#include "core/files/AtomicSave.h"
#include "core/files/PathNames.h"
#include "core/files/SaveAccess.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace core {
namespace {

bool isStorable(const std::string& folder)
{
    return !folder.empty() && folder.find_first_of("\r\n") == std::string::npos;
}

} // namespace

std::string recentFoldersPath(const std::string& userFolder)
{
    return joinPath(userFolder, "recent-folders");
}

std::vector<std::string> parseRecentFolders(const std::string& text)
{
    std::vector<std::string> folders;
    std::size_t start = 0;
    while (start < text.size() && folders.size() < kMaxRecentFolders) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string line = text.substr(start, end - start);
        // A file edited on Windows ends its lines in "\r\n".
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (isStorable(line) && std::find(folders.begin(), folders.end(), line) == folders.end())
            folders.push_back(std::move(line));
        start = end + 1;
    }
    return folders;
}

std::string formatRecentFolders(const std::vector<std::string>& folders)
{
    std::string text;
    for (const std::string& folder : folders)
        if (isStorable(folder))
            text += folder + '\n';
    return text;
}

std::vector<std::string> withFolderFirst(std::vector<std::string> folders,
                                         const std::string& folder)
{
    folders.erase(std::remove(folders.begin(), folders.end(), folder), folders.end());
    if (isStorable(folder))
        folders.insert(folders.begin(), folder);
    if (folders.size() > kMaxRecentFolders)
        folders.resize(kMaxRecentFolders);
    return folders;
}

std::vector<std::string> existingFolders(const std::vector<std::string>& folders)
{
    std::vector<std::string> existing;
    std::error_code error;
    for (const std::string& folder : folders)
        if (std::filesystem::is_directory(std::filesystem::u8path(folder), error))
            existing.push_back(folder);
    return existing;
}

std::vector<std::string> readRecentFolders(const std::string& userFolder)
{
    if (userFolder.empty())
        return {};
    std::ifstream file(std::filesystem::u8path(recentFoldersPath(userFolder)), std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return parseRecentFolders(text);
}

void rememberFolder(const std::string& userFolder, const std::string& folder)
{
    rememberFolders(userFolder, {folder});
}

void rememberFolders(const std::string& userFolder, const std::vector<std::string>& usedInOrder)
{
    std::vector<std::string> folders = readRecentFolders(userFolder);
    for (const std::string& folder : usedInOrder)
        folders = withFolderFirst(std::move(folders), folder);
    makeFolders(userFolder);
    const std::string text = formatRecentFolders(folders);
    replaceFileContents(recentFoldersPath(userFolder), text.data(), text.size());
}

} // namespace core
