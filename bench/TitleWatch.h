// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

struct xcb_connection_t;

namespace bench {

class ChildProcess;

// When a second start's request showed in the running window, and when that start ended.
struct HandOverTimes
{
    std::chrono::steady_clock::time_point titled; // PropertyNotify of the title naming the folder
    std::chrono::steady_clock::time_point ended;  // the second start's process ended
};

// Watches one top-level window's title (_NET_WM_NAME and WM_NAME) on a connection of its own,
// from the X server's PropertyNotify events. Waits only on the connection and the process; it
// never polls with a timer.
class TitleWatch
{
public:
    TitleWatch(const std::string& display, std::uint32_t window);
    ~TitleWatch();
    TitleWatch(const TitleWatch&) = delete;
    TitleWatch& operator=(const TitleWatch&) = delete;

    // Waits until the title ends in " " + ending and program has ended; throws when that takes
    // over a minute.
    HandOverTimes waitForTitle(const std::string& ending, const ChildProcess& program);

private:
    std::string title(std::uint32_t atom);

    xcb_connection_t* connection_;
    std::uint32_t window_;
    std::uint32_t netWmName_ = 0;
};

} // namespace bench
