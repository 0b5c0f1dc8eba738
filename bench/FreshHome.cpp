// SPDX-License-Identifier: GPL-3.0-or-later
#include "FreshHome.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include <sys/stat.h>

namespace bench {

FreshHome::FreshHome()
    : path_((std::filesystem::temp_directory_path() / "quorvelin-bench-XXXXXX").string())
{
    if (!::mkdtemp(path_.data()))
        throw std::runtime_error("cannot make a home directory");
    std::filesystem::create_directory(runtime());
    ::chmod(runtime().c_str(), 0700);
}

FreshHome::~FreshHome()
{
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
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
