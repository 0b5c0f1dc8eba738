// SPDX-License-Identifier: GPL-3.0-or-later
// POSIX only: permission bits, owners, symbolic links, FIFOs, resource limits and fork().
#include "core/files/AtomicSave.h"

#include "FileFaults.h"
#include "SaveFixtures.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using core::replaceFileContents;
using testsupport::CurrentDirectory;
using testsupport::entries;
using testsupport::expectRefusedAndUntouched;
using testsupport::IoOutcome;
using testsupport::ioOutcomeOf;
using testsupport::kNewRecord;
using testsupport::kOldRecord;
using testsupport::readFile;
using testsupport::RefusedSave;
using testsupport::ResourceLimit;
using testsupport::save;
using testsupport::TempDir;

std::filesystem::perms permissionsOf(const std::string& path)
{
    return std::filesystem::status(path).permissions();
}

TEST(AtomicSavePosix, KeepsTheFilesPermissions)
{
    TempDir dir;
    CurrentDirectory cd(dir.path());
    dir.write("Quorvelin5200.cfg", kOldRecord);
    using std::filesystem::perms;
    const perms mode = perms::owner_read | perms::owner_write | perms::group_read;
    std::filesystem::permissions("Quorvelin5200.cfg", mode);

    save("Quorvelin5200.cfg", kNewRecord);

    EXPECT_EQ(permissionsOf("Quorvelin5200.cfg"), mode);
}

TEST(AtomicSavePosix, ASymbolicLinkStaysALinkAndItsTargetGetsTheBytes)
{
    TempDir dir;
    CurrentDirectory cd(dir.path());
    std::filesystem::create_directory("real");
    dir.write("real/settings.cfg", kOldRecord);
    std::filesystem::create_symlink("real/settings.cfg", "Quorvelin5200.cfg");
    std::filesystem::create_symlink("real/later.cfg", "dangling.cfg");

    save("Quorvelin5200.cfg", kNewRecord);
    save("dangling.cfg", kNewRecord);

    EXPECT_TRUE(std::filesystem::is_symlink("Quorvelin5200.cfg"));
    EXPECT_EQ(readFile("real/settings.cfg"), kNewRecord);
    EXPECT_TRUE(std::filesystem::is_symlink("dangling.cfg"));
    EXPECT_EQ(readFile("real/later.cfg"), kNewRecord);
    EXPECT_EQ(entries("real"), (std::set<std::string>{"later.cfg", "settings.cfg"}));
}

TEST(AtomicSavePosix, FollowsAChainOfLinksWhateverTheirNamesHold)
{
    // Each link's target is relative to the directory that holds the link, however the link's
    // own name looks: a backslash, a colon or dots are ordinary characters of a name.
    struct Case
    {
        const char* label;
        std::vector<std::pair<std::string, std::string>> links; // link, target
        std::string file;                                       // where the chain ends
    };
    const Case cases[] = {
        {"backslash in the middle link",
         {{"Quorvelin5200.cfg", "dir/a\\b.cfg"}, {"dir/a\\b.cfg", "real.cfg"}},
         "dir/real.cfg"},
        {"backslash ending a link's name",
         {{"Quorvelin5200.cfg", "dir/x\\"}, {"dir/x\\", "real.cfg"}},
         "dir/real.cfg"},
        {"colon and dots",
         {{"Quorvelin5200.cfg", "dir/C:..cfg"}, {"dir/C:..cfg", "../other/real.cfg"}},
         "other/real.cfg"},
        {"three links through two directories",
         {{"Quorvelin5200.cfg", "dir/one\\"},
          {"dir/one\\", "sub\\/two"},
          {"dir/sub\\/two", "../real.cfg"}},
         "dir/real.cfg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TempDir dir;
        CurrentDirectory cd(dir.path());
        for (const char* sub : {"dir", "dir/sub\\", "other"})
            std::filesystem::create_directory(sub);
        dir.write(c.file, kOldRecord);
        for (const auto& [link, target] : c.links)
            std::filesystem::create_symlink(target, link);
        const std::vector<std::string> directories{".", "dir", "dir/sub\\", "other"};
        std::vector<std::set<std::string>> before;
        for (const std::string& directory : directories)
            before.push_back(entries(directory));

        save("Quorvelin5200.cfg", kNewRecord);

        EXPECT_EQ(readFile(c.file), kNewRecord);
        for (const auto& [link, target] : c.links) {
            EXPECT_TRUE(std::filesystem::is_symlink(link)) << link;
            EXPECT_EQ(std::filesystem::read_symlink(link).string(), target) << link;
        }
        for (std::size_t i = 0; i < directories.size(); ++i)
            EXPECT_EQ(entries(directories[i]), before[i]) << directories[i];
    }
}

TEST(AtomicSavePosix, RefusedSavesTouchNothing)
{
    const RefusedSave cases[] = {
        {"read-only file", "ro.cfg", 5, "File access denied"},
        {"directory", "dir.cfg", 5, "File access denied"},
        {"FIFO", "pipe.cfg", 5, "File access denied"},
        {"missing directory", "nodir/Quorvelin5200.cfg", 3, "Invalid filename"},
        {"empty name", "", 3, "Invalid filename"},
        {"name too long", std::string(260, 'n'), 3, "Invalid filename"},
    };
    for (const RefusedSave& c : cases) {
        SCOPED_TRACE(c.label);
        TempDir dir;
        CurrentDirectory cd(dir.path());
        dir.write("ro.cfg", kOldRecord);
        std::filesystem::permissions("ro.cfg", std::filesystem::perms::owner_read);
        std::filesystem::create_directory("dir.cfg");
        ASSERT_EQ(::mkfifo("pipe.cfg", 0666), 0);
        expectRefusedAndUntouched(c, dir);
    }
}

TEST(AtomicSavePosix, AFullDiskLeavesTheOldFileWhole)
{
    struct Case
    {
        rlim_t room;
        int code;
    };
    for (const Case& c : {Case{0, 112}, Case{50, 101}}) {
        SCOPED_TRACE(c.room);
        TempDir dir;
        CurrentDirectory cd(dir.path());
        dir.write("Quorvelin5200.cfg", kOldRecord);
        IoOutcome outcome;
        {
            ResourceLimit limit(RLIMIT_FSIZE, c.room);
            outcome = ioOutcomeOf([&] { save("Quorvelin5200.cfg", kNewRecord); });
        }
        EXPECT_EQ(outcome.code, c.code);
        EXPECT_EQ(readFile("Quorvelin5200.cfg"), kOldRecord);
        EXPECT_EQ(entries("."), std::set<std::string>{"Quorvelin5200.cfg"});
    }
}

// A child saves the new and the old record in turn, without end, and is killed at a random
// moment once it has started: every moment of its life is inside some save. Whatever the moment,
// the file holds one of the two records whole.
TEST(AtomicSavePosix, AKilledSaveLeavesTheOldOrTheNewRecordWhole)
{
    TempDir dir;
    CurrentDirectory cd(dir.path());
    std::mt19937 random(5200);
    std::uniform_int_distribution<int> pause(0, 6000); // microseconds: a save or two

    for (int round = 0; round < 200; ++round) {
        dir.write("Quorvelin5200.cfg", kOldRecord);
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            if (::write(ready[1], "s", 1) != 1)
                ::_exit(2);
            try {
                for (int i = 0; i < 100000; ++i)
                    save("Quorvelin5200.cfg", i % 2 == 0 ? kNewRecord : kOldRecord);
            } catch (...) {
                ::_exit(1);
            }
            ::_exit(0);
        }
        ::close(ready[1]);
        char byte = 0;
        const bool started = ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
        ::usleep(useconds_t(pause(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(started) << "the child did not start";
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": the save failed";

        const std::string now = readFile("Quorvelin5200.cfg");
        ASSERT_TRUE(now == kOldRecord || now == kNewRecord)
            << "round " << round << ": " << now.size() << " bytes";
    }
}

} // namespace
