// SPDX-License-Identifier: GPL-3.0-or-later
// Windows only: the safe save through ReplaceFileW and MoveFileExW on real files.
#include "core/files/AtomicSave.h"

#include "FileOutcome.h"
#include "SaveFixtures.h"
#include "core/text/WideText.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include <windows.h>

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
using testsupport::save;
using testsupport::TempDir;

HANDLE holdOpen(const std::string& path, DWORD share)
{
    return ::CreateFileW(core::widen(path).c_str(), GENERIC_READ | GENERIC_WRITE, share, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

TEST(AtomicSaveWindows, RefusedSavesTouchNothing)
{
    const RefusedSave cases[] = {
        {"read-only attribute", "ro.cfg", 5, "File access denied"},
        {"folder in the way", "dir.cfg", 5, "File access denied"},
        {"missing folder", "nodir\\Quorvelin5200.cfg", 3, "Invalid filename"},
        {"invalid name", "a<b.cfg", 123, "I/O error 123"},
        {"empty name", "", 3, "Invalid filename"},
        {"name too long", std::string(260, 'n'), 3, "Invalid filename"},
    };
    for (const RefusedSave& c : cases) {
        SCOPED_TRACE(c.label);
        TempDir dir;
        CurrentDirectory cd(dir.path());
        dir.write("ro.cfg", kOldRecord);
        ASSERT_TRUE(
            ::SetFileAttributesW(core::widen(dir.file("ro.cfg")).c_str(), FILE_ATTRIBUTE_READONLY));
        std::filesystem::create_directory(std::filesystem::u8path(dir.file("dir.cfg")));
        expectRefusedAndUntouched(c, dir);
    }
}

// Another instance holds its settings file open from start-up to close, sharing reading and
// writing but not deletion, so nothing can be renamed over it. The save then writes the file in
// place, as that sharing allows; a file held without any sharing cannot be saved at all.
TEST(AtomicSaveWindows, AFileAnotherProgramHoldsOpen)
{
    struct Case
    {
        const char* label;
        DWORD share;
        int code;
        std::string contents;
    };
    const Case cases[] = {
        {"shared for reading and writing", FILE_SHARE_READ | FILE_SHARE_WRITE, 0, kNewRecord},
        {"not shared", 0, 32, kOldRecord},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TempDir dir;
        CurrentDirectory cd(dir.path());
        dir.write("Quorvelin5200.cfg", kOldRecord + "tail");
        const HANDLE held = holdOpen(dir.file("Quorvelin5200.cfg"), c.share);
        ASSERT_NE(held, INVALID_HANDLE_VALUE);

        const IoOutcome outcome = ioOutcomeOf([&] { save("Quorvelin5200.cfg", kNewRecord); });
        ::CloseHandle(held);

        EXPECT_EQ(outcome.code, c.code) << outcome.text;
        EXPECT_EQ(readFile(dir.file("Quorvelin5200.cfg")),
                  c.code == 0 ? c.contents : kOldRecord + "tail");
        EXPECT_EQ(entries(dir.path()), std::set<std::string>{"Quorvelin5200.cfg"});
    }
}

TEST(AtomicSaveWindows, ANonAsciiNameIsSavedUnderThatName)
{
    TempDir dir;
    CurrentDirectory cd(dir.path());
    const std::string name = "\xCE\xB5\xCE\xBB \xE2\x82\xAC.cfg"; // Greek letters and a euro sign
    dir.write(name, kOldRecord);

    save(name, kNewRecord);

    EXPECT_EQ(readFile(dir.file(name)), kNewRecord);
    EXPECT_EQ(entries(dir.path()), std::set<std::string>{name});
}

} // namespace
