// SPDX-License-Identifier: GPL-3.0-or-later
// A slow disk, for measuring what a save costs the window: every fsync and fdatasync of the
// process takes a fifth of a second longer. Loaded with LD_PRELOAD.
#include <dlfcn.h>

#include <chrono>
#include <thread>

namespace {

using Flush = int (*)(int);

int slowly(const char* name, int fd)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const auto real = reinterpret_cast<Flush>(::dlsym(RTLD_NEXT, name));
    return real(fd);
}

} // namespace

extern "C" __attribute__((visibility("default"))) int fsync(int fd)
{
    return slowly("fsync", fd);
}

extern "C" __attribute__((visibility("default"))) int fdatasync(int fd)
{
    return slowly("fdatasync", fd);
}
