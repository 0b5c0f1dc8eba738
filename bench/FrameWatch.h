// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

struct xcb_connection_t;

namespace bench {

class ChildProcess;

// When a started program's main window reached the screen, from the X server's own events.
struct FrameTimes
{
    std::chrono::steady_clock::time_point mapped;  // MapNotify of its first top-level window
    std::chrono::steady_clock::time_point painted; // no pixel of the window shows the root colour
    std::uint32_t window = 0;                      // that window
};

// Watches one display: the root window gets a colour no program paints, and the first top-level
// window mapped after start() counts as painted once the damage it reports leaves none of that
// colour in it. Waits only on the connection and the process; it never polls with a timer.
class FrameWatch
{
public:
    explicit FrameWatch(const std::string& display);
    ~FrameWatch();
    FrameWatch(const FrameWatch&) = delete;
    FrameWatch& operator=(const FrameWatch&) = delete;

    // Waits for the program's first full frame; throws when it ends or takes over a minute.
    FrameTimes waitForFirstFrame(const ChildProcess& program);

private:
    void watchDamage(std::uint32_t window);
    bool windowShowsRoot(std::uint32_t window);

    xcb_connection_t* connection_;
    std::uint32_t root_ = 0;
    std::uint32_t rootPixel_ = 0;
    std::uint8_t damageEvent_ = 0;
};

} // namespace bench
