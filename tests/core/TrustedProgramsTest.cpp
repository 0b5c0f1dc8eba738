// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/user/TrustedPrograms.h"

#include "core/user/StoreText.h"

#include "ReportedLines.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

namespace {

using testsupport::readFile;
using testsupport::ReportedLines;
using testsupport::TempDir;

// SHA-256 of "" and of "abc".
const std::string kEmpty = "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";
const std::string kAbc = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";

std::string upper(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return text;
}

class TrustedProgramsTest : public ::testing::Test
{
protected:
    TempDir root;
    const std::string user = root.file("quorvelin5200");
    ReportedLines reports;
};

// The trust key: that path with those contents, nothing less.
TEST_F(TrustedProgramsTest, TrustedByPathAndContents)
{
    core::TrustedPrograms trusted(user);
    trusted.load();
    trusted.trust("/roms/5200", kEmpty);
    trusted.trust("C:\\roms\\5200.exe", upper(kAbc));
    trusted.save();
    core::TrustedPrograms afterRestart(user);
    afterRestart.load();

    struct
    {
        const char* what;
        std::string path;
        std::string sha256;
        bool trusted;
    } const cases[] = {
        {"the file trusted", "/roms/5200", kEmpty, true},
        {"its digest in capitals", "/roms/5200", upper(kEmpty), true},
        {"a digest given in capitals", "C:\\roms\\5200.exe", kAbc, true},
        {"changed contents", "/roms/5200", kAbc, false},
        {"the same contents elsewhere", "/other/5200", kEmpty, false},
        {"another name tried in the same folder", "C:\\roms\\5200.com", kAbc, false},
        {"another letter case of the path", "/ROMS/5200", kEmpty, false},
        {"a path that ends in a separator", "/roms/5200/", kEmpty, false},
        {"no digest", "/roms/5200", "", false},
        {"a digest cut short", "/roms/5200", kEmpty.substr(0, 63), false},
        {"no hexadecimal digest", "/roms/5200", std::string(64, 'g'), false},
        {"never trusted", "/usr/games/5200", kEmpty, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(trusted.isTrusted(c.path, c.sha256), c.trusted);
        EXPECT_EQ(afterRestart.isTrusted(c.path, c.sha256), c.trusted);
    }
    EXPECT_EQ(readFile(root.file("quorvelin5200/trusted-programs")),
              "quorvelin5200 trusted-programs 1\n" + kEmpty + "\t/roms/5200\n" + kAbc +
                  "\tC:\\\\roms\\\\5200.exe\n");
}

// The version written is the oldest that holds the records: while nothing is passed over, the
// version before, so that a launcher that knows no "use-other" still keeps every trust (it sets a
// newer file aside whole).
TEST_F(TrustedProgramsTest, TheOldVersionIsWrittenWhileNothingIsPassedOver)
{
    const std::string v1 = "quorvelin5200 trusted-programs 1\n";
    const std::string v2 = "quorvelin5200 trusted-programs 2\n";
    const std::string trustedLine = kEmpty + "\t/roms/5200\n";
    const std::string passedLine = kAbc + "\t/pack/5200\tuse-other\n";
    struct
    {
        const char* what;
        std::string before; // the file's text before, if any
        bool trust, passOver, trustThePassedOver;
        std::string written;
    } const cases[] = {
        {"trusted only", "", true, false, false, v1 + trustedLine},
        {"one passed over", "", false, true, false, v2 + passedLine},
        {"both", "", true, true, false, v2 + passedLine + trustedLine},
        {"passed over, then trusted", "", true, true, true,
         v1 + kAbc + "\t/pack/5200\n" + trustedLine},
        {"a newer file left with trusts only", v2 + passedLine, true, false, true,
         v1 + kAbc + "\t/pack/5200\n" + trustedLine},
        {"an old file that gains one passed over", v1 + trustedLine, false, true, false,
         v2 + passedLine + trustedLine},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(user);
        if (!c.before.empty()) {
            std::filesystem::create_directory(user);
            root.write("quorvelin5200/trusted-programs", c.before);
        }
        core::TrustedPrograms trusted(user);
        trusted.load();
        if (c.trust)
            trusted.trust("/roms/5200", kEmpty);
        if (c.passOver)
            trusted.passOver("/pack/5200", kAbc);
        if (c.trustThePassedOver)
            trusted.trust("/pack/5200", kAbc);
        trusted.save();
        const std::string text = readFile(root.file("quorvelin5200/trusted-programs"));
        EXPECT_EQ(text, c.written);
        // What a launcher of the version before makes of it: every trust, or a newer file.
        const core::StoreContents old = core::parseStoreText(text, "trusted-programs", 1);
        EXPECT_EQ(old.state, c.written.rfind(v1, 0) == 0 ? core::StoreContents::State::Read
                                                         : core::StoreContents::State::Newer);
        core::TrustedPrograms afterRestart(user);
        afterRestart.load();
        EXPECT_EQ(afterRestart.isTrusted("/roms/5200", kEmpty),
                  c.trust || c.before.find(trustedLine) != std::string::npos);
        EXPECT_EQ(afterRestart.isPassedOver("/pack/5200", kAbc),
                  c.passOver && !c.trustThePassedOver);
    }
    EXPECT_EQ(reports.lines, std::vector<std::string>());
}

// Run again after a change: the new contents are trusted, the old ones no more.
TEST_F(TrustedProgramsTest, TrustingChangedContentsReplacesTheOld)
{
    core::TrustedPrograms trusted(user);
    trusted.load();
    trusted.trust("/roms/5200", kEmpty);
    trusted.trust("/roms/5200", kAbc);
    EXPECT_EQ(trusted.size(), 1u);
    trusted.save();
    core::TrustedPrograms afterRestart(user);
    afterRestart.load();
    EXPECT_TRUE(afterRestart.isTrusted("/roms/5200", kAbc));
    EXPECT_FALSE(afterRestart.isTrusted("/roms/5200", kEmpty));
}

// "Use ..." is kept the same way: by path and contents, in place of a trust (and the other way
// round); a file of the version before, trusts alone, still reads.
TEST_F(TrustedProgramsTest, PassedOverByPathAndContentsBesideTrusted)
{
    std::filesystem::create_directory(user);
    root.write("quorvelin5200/trusted-programs", "quorvelin5200 trusted-programs 1\n" + kEmpty +
                                                     "\t/roms/5200\n" + kAbc + "\t/old/5200\n");
    core::TrustedPrograms trusted(user);
    trusted.load();
    EXPECT_TRUE(trusted.isTrusted("/old/5200", kAbc));
    EXPECT_FALSE(trusted.isPassedOver("/old/5200", kAbc));
    trusted.passOver("/pack/5200", kAbc);
    trusted.passOver("/roms/5200", kEmpty);
    trusted.save();
    EXPECT_EQ(readFile(root.file("quorvelin5200/trusted-programs")),
              "quorvelin5200 trusted-programs 2\n" + kAbc + "\t/old/5200\n" + kAbc +
                  "\t/pack/5200\tuse-other\n" + kEmpty + "\t/roms/5200\tuse-other\n");

    core::TrustedPrograms afterRestart(user);
    afterRestart.load();
    struct
    {
        const char* what;
        std::string path;
        std::string sha256;
        bool trusted, passedOver, wasTrusted;
    } const cases[] = {
        {"passed over", "/pack/5200", kAbc, false, true, false},
        {"passed over, then changed", "/pack/5200", kEmpty, false, false, false},
        {"trusted before, passed over now", "/roms/5200", kEmpty, false, true, false},
        {"trusted", "/old/5200", kAbc, true, false, true},
        {"trusted, then changed", "/old/5200", kEmpty, false, false, true},
        {"never asked about", "/new/5200", kAbc, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(afterRestart.isTrusted(c.path, c.sha256), c.trusted);
        EXPECT_EQ(afterRestart.isPassedOver(c.path, c.sha256), c.passedOver);
        EXPECT_EQ(afterRestart.wasTrusted(c.path), c.wasTrusted);
    }
    // Run it after all: trusted in its place.
    afterRestart.trust("/pack/5200", kAbc);
    EXPECT_TRUE(afterRestart.isTrusted("/pack/5200", kAbc));
    EXPECT_FALSE(afterRestart.isPassedOver("/pack/5200", kAbc));
}

TEST_F(TrustedProgramsTest, OnlyAPathAndADigestCanBeTrusted)
{
    core::TrustedPrograms trusted(user);
    EXPECT_THROW(trusted.trust("", kEmpty), std::invalid_argument);
    EXPECT_THROW(trusted.trust("/roms/5200", "not a digest"), std::invalid_argument);
    EXPECT_THROW(trusted.trust("/roms/5200", kEmpty + "0"), std::invalid_argument);
    EXPECT_EQ(trusted.size(), 0u);
    trusted.save();
    EXPECT_FALSE(std::filesystem::exists(user));
}

TEST_F(TrustedProgramsTest, AHundredProgramsComeBack)
{
    core::TrustedPrograms trusted(user);
    trusted.load();
    for (int i = 0; i < 100; ++i)
        trusted.trust("/roms/set " + std::to_string(i) + "/5200", i % 2 ? kEmpty : kAbc);
    trusted.save();
    core::TrustedPrograms afterRestart(user);
    afterRestart.load();
    EXPECT_EQ(afterRestart.size(), 100u);
    for (int i = 0; i < 100; ++i) {
        const std::string path = "/roms/set " + std::to_string(i) + "/5200";
        EXPECT_TRUE(afterRestart.isTrusted(path, i % 2 ? kEmpty : kAbc)) << path;
        EXPECT_FALSE(afterRestart.isTrusted(path, i % 2 ? kAbc : kEmpty)) << path;
    }
}

// A file that does not hold what this program wrote trusts nothing at all, not even its lines
// that would parse.
TEST_F(TrustedProgramsTest, ADamagedFileTrustsNothing)
{
    const std::string cases[] = {
        "quorvelin5200 trusted-programs 1\n" + kEmpty + "\t/roms/5200\nxyz\t/other/5200\n",
        "quorvelin5200 trusted-programs 1\n" + kEmpty + "\t/roms/5200\n" + kAbc + "\n",
        "quorvelin5200 trusted-programs 1\n" + kEmpty + "\t/roms/5200\n" + kAbc + "\t\n",
        "quorvelin5200 trusted-programs 1\n" + kEmpty + "\t/roms/5200\t" + kAbc + "\n",
        "quorvelin5200 trusted-programs 2\n" + kEmpty + "\t/roms/5200\n" + kAbc +
            "\t/other/5200\tuse-another\n",
        "quorvelin5200 trusted-programs 3\n" + kEmpty + "\t/roms/5200\n",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        std::filesystem::remove_all(user);
        std::filesystem::create_directory(user);
        root.write("quorvelin5200/trusted-programs", text);
        core::TrustedPrograms trusted(user);
        trusted.load();
        EXPECT_FALSE(trusted.isTrusted("/roms/5200", kEmpty));
        EXPECT_EQ(trusted.size(), 0u);
        EXPECT_FALSE(std::filesystem::exists(root.file("quorvelin5200/trusted-programs")));
    }
    EXPECT_EQ(reports.lines.size(), std::size(cases));
}

} // namespace
