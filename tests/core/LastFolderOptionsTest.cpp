// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/user/LastFolderOptions.h"

#include "ReportedLines.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using testsupport::readFile;
using testsupport::ReportedLines;
using testsupport::TempDir;

TEST(LastFolderOptions, FollowThePlayerToTheNextStart)
{
    TempDir root;
    const std::string user = root.file("quorvelin5200");
    ReportedLines reports;
    core::LastFolderOptions last(user);
    last.load();
    EXPECT_EQ(last.options(), std::nullopt);
    last.save(); // nothing to keep yet
    EXPECT_FALSE(std::filesystem::exists(user));

    core::FolderOptions used;
    used.options.controlIndex = 2;
    used.options.ticked[std::size_t(core::Switch::Limit)] = true;
    used.options.mouse = "4";
    used.options.frame = "5";
    used.options.top = "6";
    used.languageFile = "/usr/share/quorvelin5200/languages/Deutsch.lng";
    last.remember(used);
    last.save();
    EXPECT_EQ(readFile(root.file("quorvelin5200/last-folder")),
              "quorvelin5200 last-folder 1\n"
              "stickd\t-limit\t4\t5\t6\t/usr/share/quorvelin5200/languages/Deutsch.lng\n");

    core::LastFolderOptions afterRestart(user);
    afterRestart.load();
    ASSERT_TRUE(afterRestart.options());
    EXPECT_EQ(afterRestart.options()->options, used.options);
    EXPECT_EQ(afterRestart.options()->languageFile, used.languageFile);

    used.languageFile.clear(); // no language
    afterRestart.remember(used);
    afterRestart.save();
    core::LastFolderOptions third(user);
    third.load();
    ASSERT_TRUE(third.options());
    EXPECT_EQ(third.options()->languageFile, "");
    EXPECT_EQ(reports.lines, std::vector<std::string>{});
}

TEST(LastFolderOptions, ADamagedFileGivesNone)
{
    const std::string cases[] = {
        "quorvelin5200 last-folder 1\nkey\t\t0\t1\t2\t\nkey\t\t0\t1\t2\t\n",
        "quorvelin5200 last-folder 1\nkey\t\t0\t1\t2\n",
        "quorvelin5200 last-folder 1\nkey\t-turbo\t0\t1\t2\t\n",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        TempDir root;
        ReportedLines reports;
        std::filesystem::create_directory(root.file("user"));
        root.write("user/last-folder", text);
        core::LastFolderOptions last(root.file("user"));
        last.load();
        EXPECT_EQ(last.options(), std::nullopt);
        EXPECT_EQ(readFile(root.file("user/last-folder.damaged")), text);
        EXPECT_EQ(reports.lines.size(), 1u);
    }
}

} // namespace
