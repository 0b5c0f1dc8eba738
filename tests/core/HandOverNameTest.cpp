// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/start/HandOverName.h"

#include "core/files/PathNames.h"

#include <gtest/gtest.h>

namespace {

TEST(HandOverName, OnePerUserAndDisplay)
{
    const std::string separator(1, core::kPathSeparator);
    struct
    {
        const char* runtime;
        const char* user;
        const char* display;
        std::string name;
    } const cases[] = {
        // The runtime folder is the user's own: the display tells launchers in it apart.
        {"/run/user/1000", "1000", ":0", "/run/user/1000" + separator + "quorvelin5200-_0"},
        {"/run/user/1000", "1000", ":1", "/run/user/1000" + separator + "quorvelin5200-_1"},
        {"/run/user/1000", "1000", "wayland-0",
         "/run/user/1000" + separator + "quorvelin5200-wayland-0"},
        // Qt's shared folder: the user id keeps users apart.
        {"", "1000", ":0", "quorvelin5200-1000-_0"},
        {"", "1001", ":0", "quorvelin5200-1001-_0"},
        {"", "1000", "localhost:10.0", "quorvelin5200-1000-localhost_10.0"},
        // A display name cannot climb out of the folder.
        {"/run/user/1000", "1000", "../../x",
         "/run/user/1000" + separator + "quorvelin5200-.._.._x"},
        {"", "1000", "", "quorvelin5200-1000-default"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.display);
        EXPECT_EQ(core::handOverSocketName(c.runtime, c.user, c.display), c.name);
    }
}

} // namespace
