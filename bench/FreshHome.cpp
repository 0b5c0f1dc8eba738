// SPDX-License-Identifier: GPL-3.0-or-later
#include "FreshHome.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

namespace bench {

namespace {

std::string makeDirectory(const std::filesystem::path& parent)
{
    std::string path = (parent / "quorvelin-bench-XXXXXX").string();
    if (!::mkdtemp(path.data()))
        throw std::runtime_error("cannot make a directory in " + parent.string());
    return path;
}

bool isTmpfs(const char* path)
{
    struct statfs fileSystem
    {
    };
    return ::statfs(path, &fileSystem) == 0 && fileSystem.f_type == TMPFS_MAGIC &&
           ::access(path, W_OK) == 0;
}

} // namespace

FreshHome::FreshHome(Runtime runtime) : path_(makeDirectory(std::filesystem::temp_directory_path()))
{
    if (runtime == Runtime::Tmpfs && isTmpfs("/dev/shm")) {
        runtime_ = makeDirectory("/dev/shm");
    } else {
        runtime_ = path_ + "/run";
        std::filesystem::create_directory(runtime_);
    }
    ::chmod(runtime_.c_str(), 0700);
}

FreshHome::~FreshHome()
{
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
    std::filesystem::remove_all(runtime_, ignored);
}

bool FreshHome::runtimeOnTmpfs() const
{
    return isTmpfs(runtime_.c_str());
}

void FreshHome::enter() const
{
    ::setenv("HOME", path_.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", configuration().c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", runtime().c_str(), 1);
    // No session bus: Qt's attempt to reach one then fails at once, the same for every program,
    // instead of starting one through dbus-launch when that is installed.
    ::setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + path_ + "/no-bus").c_str(), 1);
}

} // namespace bench
