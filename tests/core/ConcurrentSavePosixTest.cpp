// SPDX-License-Identifier: GPL-3.0-or-later
// POSIX only: the savers are processes made with fork().
#include "core/files/AtomicSave.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using testsupport::CurrentDirectory;
using testsupport::readFile;
using testsupport::TempDir;

const char* const kName = "Quorvelin5200.cfg";

// Each process saves its own record, the way two programs started in one directory save at
// their close.
pid_t startSaver(const std::string& record, int saves)
{
    const pid_t child = ::fork();
    if (child != 0)
        return child;
    try {
        for (int i = 0; i < saves; ++i)
            core::replaceFileContents(kName, record.data(), record.size());
    } catch (...) {
        ::_exit(1);
    }
    ::_exit(0);
}

// Two processes save over one file again and again while this one reads it, as a third program
// starting meanwhile would: at every look the file is there and holds one whole record of one of
// them, and every save succeeds.
TEST(ConcurrentSavePosix, TwoSaversAlwaysLeaveOneWholeRecord)
{
    TempDir dir;
    CurrentDirectory cd(dir.path());
    const std::string first = std::string(116, 'a') + '\x01';
    const std::string second = std::string(116, 'b') + '\x02';
    dir.write(kName, first);
    constexpr int kSaves = 1500;

    const pid_t savers[] = {startSaver(first, kSaves), startSaver(second, kSaves)};
    ASSERT_GT(savers[0], 0);
    ASSERT_GT(savers[1], 0);

    bool ended[2] = {false, false};
    int statuses[2] = {0, 0};
    long looks = 0;
    long torn = 0;
    std::string example;
    while (!(ended[0] && ended[1])) {
        for (int i = 0; i < 2; ++i)
            if (!ended[i] && ::waitpid(savers[i], &statuses[i], WNOHANG) == savers[i])
                ended[i] = true;
        const std::string now = readFile(kName);
        ++looks;
        if (now != first && now != second) {
            ++torn;
            example = now;
        }
    }
    EXPECT_EQ(torn, 0) << "of " << looks << " looks; e.g. " << example.size() << " bytes";
    for (int status : statuses)
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed";

    const std::string last = readFile(kName);
    EXPECT_TRUE(last == first || last == second) << last.size() << " bytes";
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator("."))
        names.insert(entry.path().filename().string());
    EXPECT_EQ(names, std::set<std::string>{kName}) << "a temporary file was left behind";
}

} // namespace
