// SPDX-License-Identifier: GPL-3.0-or-later
#include "RomDirectory.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <strings.h>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace bench {

std::string romDirectory(int count, const std::string& copy)
{
    const std::string path = std::filesystem::absolute("bench-data/roms-" + std::to_string(count) +
                                                       (copy.empty() ? "" : "-" + copy))
                                 .string();
    const std::string done = path + "/.complete";
    if (std::filesystem::exists(done))
        return path;
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    for (int i = 0; i < count; ++i) {
        const std::string stem = path + "/Game Name " + std::to_string(10000 + i) + " (" +
                                 std::to_string(1980 + i % 10) + ")";
        const std::string name = stem + (i % 7 == 0 ? ".BIN" : ".bin");
        const int fd = ::open(name.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
        if (fd < 0)
            throw std::runtime_error("cannot create " + name);
        ::close(fd);
        if (i % 10 == 0)
            std::ofstream(stem + ".txt") << "notes";
    }
    for (int i = 0; i < 5; ++i)
        std::filesystem::create_directory(path + "/Folder " + std::to_string(i) + ".bin");
    std::ofstream(done) << "ok";
    return path;
}

std::size_t rawListing(const std::string& directory)
{
    std::vector<std::string> names;
    DIR* dir = ::opendir(directory.c_str());
    if (!dir)
        return 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::size_t length = std::strlen(entry->d_name);
        if (entry->d_type == DT_REG && entry->d_name[0] != '.' && length >= 4 &&
            ::strcasecmp(entry->d_name + length - 4, ".bin") == 0)
            names.emplace_back(entry->d_name, length);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return ::strcasecmp(a.c_str(), b.c_str()) < 0;
    });
    return names.size();
}

} // namespace bench
