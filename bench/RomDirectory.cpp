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
    if (std::filesystem::exists(path + "/.complete"))
        return path;
    // Made under a name of this process's own and then renamed into place, so that benchmarks
    // started at the same moment (the test suite runs them side by side) never build into, or
    // remove, each other's folder.
    const std::string building = path + ".building-" + std::to_string(::getpid());
    std::filesystem::remove_all(building);
    std::filesystem::create_directories(building);
    for (int i = 0; i < count; ++i) {
        const std::string stem = building + "/Game Name " + std::to_string(10000 + i) + " (" +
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
        std::filesystem::create_directory(building + "/Folder " + std::to_string(i) + ".bin");
    std::ofstream(building + "/.complete") << "ok";
    // A folder left half made by an interrupted run of before has no .complete: it goes.
    if (std::filesystem::exists(path) && !std::filesystem::exists(path + "/.complete"))
        std::filesystem::remove_all(path);
    // rename() fails when another process put a whole folder there first: that one is used.
    if (::rename(building.c_str(), path.c_str()) != 0)
        std::filesystem::remove_all(building);
    if (!std::filesystem::exists(path + "/.complete"))
        throw std::runtime_error("cannot make " + path);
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
