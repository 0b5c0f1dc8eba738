// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/start/WindowSystem.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowSystem, ADisplayIsNeededOnlyWhereThePlatformNeedsOne)
{
    struct Case
    {
        const char* platform;
        const char* display;
        const char* wayland;
        bool lacks;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, true},
        {"", "", "", true},
        {nullptr, ":0", nullptr, false},
        {nullptr, nullptr, "wayland-0", false},
        {"xcb", nullptr, nullptr, true},
        {"xcb", nullptr, "wayland-0", true},
        {"xcb", ":1", nullptr, false},
        {"offscreen", nullptr, nullptr, false},
        {"wayland", nullptr, nullptr, false}, // Wayland finds its default socket by itself
        {"vnc", "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.platform ? c.platform : "(unset)") + " " +
                     (c.display ? c.display : "(unset)") + " " +
                     (c.wayland ? c.wayland : "(unset)"));
        EXPECT_EQ(core::lacksDisplay(c.platform, c.display, c.wayland), c.lacks);
    }
}

} // namespace
