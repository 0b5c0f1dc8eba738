// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace bench {

// A home, per-user settings folder and runtime directory of their own, so that no user's
// settings, caches or running launcher take part; removed with everything in it when this goes.
class FreshHome
{
public:
    enum class Runtime
    {
        // On a tmpfs where there is one (/dev/shm), as a session's /run/user/UID is: the
        // launcher's lock file, written and synced at every start, then costs no disk write.
        Tmpfs,
        // Inside the home, on the disk of the temporary folder.
        InHome,
    };
    explicit FreshHome(Runtime runtime = Runtime::Tmpfs);
    ~FreshHome();
    FreshHome(const FreshHome&) = delete;
    FreshHome& operator=(const FreshHome&) = delete;

    const std::string& path() const { return path_; }
    std::string configuration() const { return path_ + "/.config"; }
    const std::string& runtime() const { return runtime_; }
    bool runtimeOnTmpfs() const;
    // Points this process's environment, and so every program started after, at this home.
    void enter() const;

private:
    std::string path_;
    std::string runtime_;
};

} // namespace bench
