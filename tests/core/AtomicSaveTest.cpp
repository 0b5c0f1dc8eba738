// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/AtomicSave.h"

#include "SaveFixtures.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace {

using core::replaceFileContents;
using testsupport::CurrentDirectory;
using testsupport::entries;
using testsupport::kNewRecord;
using testsupport::kOldRecord;
using testsupport::readFile;
using testsupport::save;
using testsupport::TempDir;

TEST(AtomicSave, ReplacesOrCreatesTheFileAndLeavesNothingElse)
{
    struct Case
    {
        const char* label;
        bool existing;
    };
    for (const Case& c : {Case{"new file", false}, Case{"existing file", true}}) {
        SCOPED_TRACE(c.label);
        TempDir dir;
        CurrentDirectory cd(dir.path());
        if (c.existing)
            dir.write("Quorvelin5200.cfg", kOldRecord + "tail");

        save("Quorvelin5200.cfg", kNewRecord);

        EXPECT_EQ(readFile("Quorvelin5200.cfg"), kNewRecord);
        EXPECT_EQ(entries("."), std::set<std::string>{"Quorvelin5200.cfg"});
    }
}

} // namespace
