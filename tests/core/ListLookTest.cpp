// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/user/ListLook.h"

#include "ReportedLines.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using testsupport::readFile;
using testsupport::ReportedLines;
using testsupport::TempDir;

// Checks that the choice between titles and file names in the list is kept in the file "list" of
// the user folder. A ListLook reads it in load(), takes a new choice through remember() and writes
// it in save(), and further objects on the same folder play the part of restarts. Titles are the
// default, both without a file and after a damaged one.
TEST(ListLook, TheChoiceComesBackAfterARestart)
{
    TempDir root;
    const std::string user = root.file("quorvelin5200");
    ReportedLines reports;

    core::ListLook look(user);
    look.load();
    EXPECT_FALSE(look.showsFileNames());
    look.remember(false);
    look.save(); // unchanged: no file
    EXPECT_FALSE(std::filesystem::exists(user));
    EXPECT_FALSE(look.prepareWrite().has_value());

    look.remember(true);
    ASSERT_TRUE(look.prepareWrite());
    look.save();
    EXPECT_EQ(readFile(root.file("quorvelin5200/list")), "quorvelin5200 list 1\nfile-names\n");
    core::ListLook afterRestart(user);
    afterRestart.load();
    EXPECT_TRUE(afterRestart.showsFileNames());

    // Going back to the default is a change here, since the file still says file-names; were it
    // skipped, the next start would show file names again.
    afterRestart.remember(false);
    afterRestart.save();
    core::ListLook again(user);
    again.load();
    EXPECT_FALSE(again.showsFileNames());
    EXPECT_EQ(reports.lines, std::vector<std::string>{});
}

TEST(ListLook, ADamagedFileShowsTitlesAndIsSetAside)
{
    // An unknown word, an extra field and a second line. The last starts with a valid line, which
    // must not count on its own.
    const std::string cases[] = {
        "quorvelin5200 list 1\nnames\n",
        "quorvelin5200 list 1\nfile-names\tx\n",
        "quorvelin5200 list 1\nfile-names\ntitles\n",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        TempDir root;
        ReportedLines reports;
        std::filesystem::create_directory(root.file("user"));
        root.write("user/list", text);
        core::ListLook look(root.file("user"));
        look.load();
        EXPECT_FALSE(look.showsFileNames());
        EXPECT_TRUE(std::filesystem::exists(root.file("user/list.damaged")));
        EXPECT_EQ(reports.lines.size(), 1u);
    }
}

} // namespace
