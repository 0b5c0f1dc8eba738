// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace bench {

// A home, per-user settings folder and runtime directory of their own, so that no user's
// settings, caches or running launcher take part; removed with everything in it when this goes.
class FreshHome
{
public:
    FreshHome();
    ~FreshHome();
    FreshHome(const FreshHome&) = delete;
    FreshHome& operator=(const FreshHome&) = delete;

    const std::string& path() const { return path_; }
    std::string configuration() const { return path_ + "/.config"; }
    std::string runtime() const { return path_ + "/run"; }
    // Points this process's environment, and so every program started after, at this home.
    void enter() const;

private:
    std::string path_;
};

} // namespace bench
