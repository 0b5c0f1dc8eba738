// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/user/WindowPlace.h"

#include "ReportedLines.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using testsupport::readFile;
using testsupport::ReportedLines;
using testsupport::TempDir;

TEST(WindowPlace, EveryByteComesBack)
{
    TempDir root;
    const std::string user = root.file("quorvelin5200");
    ReportedLines reports;
    std::string bytes;
    for (int i = 0; i < 256; ++i)
        bytes += char(i);

    core::WindowPlace place(user);
    place.load();
    EXPECT_EQ(place.bytes(), std::nullopt);
    place.remember("");
    place.save(); // nothing to restore from: no file
    EXPECT_FALSE(std::filesystem::exists(user));

    place.remember(std::string("\x01\xd9\xd0\xcb\n\t", 6));
    place.save();
    EXPECT_EQ(readFile(root.file("quorvelin5200/window")),
              "quorvelin5200 window 1\n01d9d0cb0a09\n");
    place.remember(bytes);
    place.save();
    core::WindowPlace afterRestart(user);
    afterRestart.load();
    EXPECT_EQ(afterRestart.bytes(), bytes);
    EXPECT_EQ(reports.lines, std::vector<std::string>{});
}

TEST(WindowPlace, ADamagedFileGivesNone)
{
    const std::string cases[] = {
        "quorvelin5200 window 1\n01d\n",
        "quorvelin5200 window 1\n01zz\n",
        "quorvelin5200 window 1\n\t\n",
        "quorvelin5200 window 1\n0102\n0304\n",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        TempDir root;
        ReportedLines reports;
        std::filesystem::create_directory(root.file("user"));
        root.write("user/window", text);
        core::WindowPlace place(root.file("user"));
        place.load();
        EXPECT_EQ(place.bytes(), std::nullopt);
        EXPECT_EQ(readFile(root.file("user/window.damaged")), text);
        EXPECT_EQ(reports.lines.size(), 1u);
    }
}

} // namespace
