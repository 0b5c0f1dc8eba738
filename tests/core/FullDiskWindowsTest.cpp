// SPDX-License-Identifier: GPL-3.0-or-later
// Windows only: writing to a disk with no room left. scripts/test-windows.sh mounts a small disk
// for these cases where it may (as root, in a mount namespace of its own) and names it in
// QUORVELIN_SMALL_DISK; without one they are skipped, and say so.
#include "core/files/AtomicSave.h"
#include "core/files/RecordFile.h"

#include "FileOutcome.h"
#include "core/text/WideText.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>

#include <windows.h>

namespace {

using testsupport::IoOutcome;
using testsupport::ioOutcomeOf;
using testsupport::readFile;

constexpr std::size_t kRecord = 117;

std::optional<std::string> smallDisk()
{
    wchar_t path[MAX_PATH];
    const DWORD length = ::GetEnvironmentVariableW(L"QUORVELIN_SMALL_DISK", path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return std::nullopt;
    return core::narrow(std::wstring(path, length));
}

// Takes every byte the disk has left, and gives it back when the object goes.
class Filler
{
public:
    explicit Filler(const std::string& directory) : path_(core::widen(directory + "\\filler"))
    {
        const HANDLE file = ::CreateFileW(path_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                          FILE_ATTRIBUTE_NORMAL, nullptr);
        EXPECT_NE(file, INVALID_HANDLE_VALUE);
        const std::string block(4096, 'f');
        DWORD written = 0;
        for (std::size_t size = block.size(); size > 0; size /= 2)
            while (::WriteFile(file, block.data(), DWORD(size), &written, nullptr) &&
                   written == size) {
            }
        ::CloseHandle(file);
    }
    ~Filler() { ::DeleteFileW(path_.c_str()); }
    Filler(const Filler&) = delete;
    Filler& operator=(const Filler&) = delete;

private:
    std::wstring path_;
};

std::set<std::string> entries(const std::string& directory)
{
    std::set<std::string> names;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::u8path(directory)))
        names.insert(entry.path().filename().u8string());
    return names;
}

TEST(FullDiskWindows, AWriteFailsWithTheSystemsCode)
{
    const auto disk = smallDisk();
    if (!disk)
        GTEST_SKIP() << "no small disk to fill: QUORVELIN_SMALL_DISK is not set";
    const std::string name = *disk + "\\Quorvelin5200.cfg";
    core::RecordFile file;
    file.bind(name);
    file.create(kRecord);
    IoOutcome outcome;
    {
        Filler filler(*disk);
        const char record[kRecord] = {};
        outcome = ioOutcomeOf([&] { file.write(record); });
    }
    file.close();
    core::RecordFile::remove(name);
    EXPECT_EQ(outcome.code, 112);
    EXPECT_EQ(outcome.text, "I/O error 112");
}

TEST(FullDiskWindows, ASaveLeavesTheOldFileWholeAndNoTemporaryFile)
{
    const auto disk = smallDisk();
    if (!disk)
        GTEST_SKIP() << "no small disk to fill: QUORVELIN_SMALL_DISK is not set";
    const std::string name = *disk + "\\Quorvelin5200.cfg";
    const std::string oldRecord(kRecord, 'o');
    const std::string newRecord(kRecord, 'n');
    core::replaceFileContents(name, oldRecord.data(), oldRecord.size());
    IoOutcome outcome;
    std::set<std::string> after;
    {
        Filler filler(*disk);
        outcome = ioOutcomeOf(
            [&] { core::replaceFileContents(name, newRecord.data(), newRecord.size()); });
        after = entries(*disk);
    }
    EXPECT_EQ(outcome.code, 112);
    EXPECT_EQ(readFile(name), oldRecord);
    EXPECT_EQ(after, (std::set<std::string>{"Quorvelin5200.cfg", "filler"}));
    core::RecordFile::remove(name);
}

} // namespace
