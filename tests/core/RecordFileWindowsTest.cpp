// SPDX-License-Identifier: GPL-3.0-or-later
// Windows only: the codes of the record file come from the system's own calls on real files.
#include "core/files/RecordFile.h"

#include "FileOutcome.h"
#include "RecordFileOperation.h"
#include "core/text/WideText.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include <windows.h>

namespace {

using core::RecordFile;
using Operation = testsupport::RecordOperation;
using testsupport::CurrentDirectory;
using testsupport::IoOutcome;
using testsupport::ioOutcomeOf;
using testsupport::readFile;
using testsupport::RecordErrorCase;
using testsupport::runRecordOperation;
using testsupport::TempDir;

// Files of exactly this length hold one whole record, and one byte less makes a short one.
constexpr std::size_t kRecord = 117;

// A failed ASSERT_TRUE returns from this helper only. The calling test is marked failed but runs
// on.
void setReadOnly(const std::string& path)
{
    ASSERT_TRUE(::SetFileAttributesW(core::widen(path).c_str(), FILE_ATTRIBUTE_READONLY));
}

// A handle another program holds on path, shared as given; closed when the object goes.
class HeldOpen
{
public:
    // OPEN_EXISTING never creates the file, so it must be written first. The handle has read and
    // write access, so even when share allows others in, their own share mode must permit both or
    // their open is refused.
    HeldOpen(const std::string& path, DWORD share)
        : handle_(::CreateFileW(core::widen(path).c_str(), GENERIC_READ | GENERIC_WRITE, share,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr))
    {
        // A fatal ASSERT cannot be used in a constructor, so a failed open is recorded and the
        // test goes on.
        EXPECT_NE(handle_, INVALID_HANDLE_VALUE) << "cannot hold " << path << " open";
    }
    ~HeldOpen() { ::CloseHandle(handle_); }
    // A copy would close the same handle a second time.
    HeldOpen(const HeldOpen&) = delete;
    HeldOpen& operator=(const HeldOpen&) = delete;

private:
    HANDLE handle_;
};

// Each row prepares a fresh directory, runs one step there and compares code and text. In these
// rows codes 2, 3 and 5 have wording of their own, while 80 and 123 appear as "I/O error" and the
// number.
TEST(RecordFileWindowsErrors, EachFailureCarriesTheSystemsCode)
{
    // The preparers write through dir but return a bare name, which resolves only because the loop
    // has already made dir the current directory.
    const auto plain = [](const TempDir& dir) {
        dir.write("plain.cfg", std::string(kRecord, 'p'));
        return std::string("plain.cfg");
    };
    const auto readOnly = [](const TempDir& dir) {
        dir.write("ro.cfg", std::string(kRecord, 'r'));
        setReadOnly(dir.file("ro.cfg"));
        return std::string("ro.cfg");
    };
    const auto folder = [](const TempDir& dir) {
        std::filesystem::create_directory(std::filesystem::u8path(dir.file("dir.cfg")));
        return std::string("dir.cfg");
    };
    // For rows that need nothing on disk. The inner lambda keeps only the pointer, which stays
    // valid because the rows pass string literals.
    const auto name = [](const char* name) {
        return [name](const TempDir&) { return std::string(name); };
    };
    using Case = RecordErrorCase;
    // Codes 2 and 3 tell a missing file from a missing folder: absent.cfg gives 2, while
    // nodir\x.cfg gives 3 even for Create, so creating a file does not make its folder.
    const Case cases[] = {
        {"missing file", name("absent.cfg"), Operation::OpenExisting, 2, "File not found"},
        {"missing file, reading", name("absent.cfg"), Operation::OpenForReading, 2,
         "File not found"},
        {"missing folder", name("nodir\\x.cfg"), Operation::OpenExisting, 3, "Invalid filename"},
        {"missing folder, create", name("nodir\\x.cfg"), Operation::Create, 3, "Invalid filename"},
        {"read-only attribute, open", readOnly, Operation::OpenExisting, 5, "File access denied"},
        {"read-only attribute, create", readOnly, Operation::Create, 5, "File access denied"},
        {"folder in the way, open", folder, Operation::OpenExisting, 5, "File access denied"},
        {"folder in the way, reading", folder, Operation::OpenForReading, 5, "File access denied"},
        {"folder in the way, create", folder, Operation::Create, 5, "File access denied"},
        {"folder in the way, exclusive", folder, Operation::CreateExclusive, 5,
         "File access denied"},
        {"existing file, exclusive", plain, Operation::CreateExclusive, 80, "I/O error 80"},
        {"device", name("NUL"), Operation::OpenExisting, 5, "File access denied"},
        {"invalid name <", name("a<b.cfg"), Operation::Create, 123, "I/O error 123"},
        {"invalid name |", name("a|b.cfg"), Operation::Create, 123, "I/O error 123"},
        {"invalid name ?", name("a?.cfg"), Operation::OpenExisting, 123, "I/O error 123"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Keep dir declared before cd. Locals are destroyed in reverse order, so cd goes first,
        // and Windows does not remove a folder that is still a process's current directory.
        TempDir dir;
        CurrentDirectory cd(dir.path());
        // Preparation stays outside ioOutcomeOf, so a failure in the setup is not taken for the
        // outcome of the step.
        const std::string target = c.prepare(dir);

        const IoOutcome outcome =
            ioOutcomeOf([&] { runRecordOperation(c.operation, target, kRecord); });

        EXPECT_EQ(outcome.code, c.code);
        EXPECT_EQ(outcome.text, c.text);
    }
}

TEST(RecordFileWindowsErrors, AShortFileFailsTheRead)
{
    TempDir dir;
    CurrentDirectory cd(dir.path());
    // 116 bytes where the record needs 117, so the file is there but its first record is
    // incomplete.
    dir.write("short.cfg", std::string(kRecord - 1, 's'));
    const IoOutcome outcome =
        ioOutcomeOf([] { runRecordOperation(Operation::ReadFirstRecord, "short.cfg", kRecord); });
    EXPECT_EQ(outcome.code, 100);
    EXPECT_EQ(outcome.text, "Read beyond end of file");
}

// A file another program holds open without sharing it fails every open with 32; one it
// shares for reading and writing opens as usual.
TEST(RecordFileWindowsErrors, AFileHeldOpenWithoutSharingIsASharingViolation)
{
    TempDir dir;
    CurrentDirectory cd(dir.path());
    dir.write("Quorvelin5200.cfg", std::string(kRecord, 'x'));
    {
        // The inner block must end before the file is held again below. While this handle shares
        // nothing, the second CreateFileW would be refused as well.
        HeldOpen held(dir.file("Quorvelin5200.cfg"), 0);
        for (const Operation operation :
             {Operation::OpenExisting, Operation::OpenForReading, Operation::Create}) {
            const IoOutcome outcome =
                ioOutcomeOf([&] { runRecordOperation(operation, "Quorvelin5200.cfg", kRecord); });
            EXPECT_EQ(outcome.code, 32);
            EXPECT_EQ(outcome.text, "I/O error 32");
        }
    }
    // Sharing is checked both ways: this handle lets the record file in, and the record file's own
    // open must in turn allow the writing access already held here.
    HeldOpen shared(dir.file("Quorvelin5200.cfg"), FILE_SHARE_READ | FILE_SHARE_WRITE);
    EXPECT_EQ(ioOutcomeOf([] {
                  runRecordOperation(Operation::ReadFirstRecord, "Quorvelin5200.cfg", kRecord);
              }).code,
              0);
    // The refused Create above must not have emptied the file, so all 117 bytes are still
    // expected.
    EXPECT_EQ(readFile(dir.file("Quorvelin5200.cfg")), std::string(kRecord, 'x'));
}

// While this program holds a file, others may read and write it but not delete or rename it.
TEST(RecordFileWindows, AnOpenFileIsSharedForReadingAndWritingNotDeletion)
{
    TempDir dir;
    CurrentDirectory cd(dir.path());
    RecordFile file;
    file.bind("Quorvelin5200.cfg");
    // The file stays open from here to close(), and the checks in between depend on that handle.
    file.create(kRecord);
    const std::wstring path = core::widen(dir.file("Quorvelin5200.cfg"));

    // This open succeeds only if the record file's handle shares both reading and writing, since
    // both are asked for.
    const HANDLE other = ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                       FILE_ATTRIBUTE_NORMAL, nullptr);
    EXPECT_NE(other, INVALID_HANDLE_VALUE);
    ::CloseHandle(other);
    // The second handle had to be closed first: it does not share deletion either and would cause
    // the same refusal by itself.
    EXPECT_FALSE(::DeleteFileW(path.c_str()));
    // Read straight after the delete, before another system call can replace the thread's last
    // error.
    EXPECT_EQ(::GetLastError(), DWORD(ERROR_SHARING_VIOLATION));
    // Renaming needs delete access just as deleting does, so the same handle blocks it.
    EXPECT_FALSE(::MoveFileW(path.c_str(), (path + L".moved").c_str()));

    file.close();
    // The same call now succeeds, which shows that the open record file was what refused it.
    EXPECT_TRUE(::DeleteFileW(path.c_str()));
}

TEST(RecordFileWindows, AReadOnlyFileCanBeReadAndARefusedCreateKeepsIt)
{
    TempDir dir;
    CurrentDirectory cd(dir.path());
    dir.write("ro.lng", std::string(kRecord, 'r'));
    setReadOnly(dir.file("ro.lng"));
    RecordFile file;
    file.bind("ro.lng");
    char record[kRecord] = {};

    // The read-only attribute refuses only write access. openExisting on such a file fails with 5
    // in the table above, while this open must work.
    file.openForReading(kRecord);
    file.read(record);
    // The file holds exactly one record, so reading it reaches the end.
    EXPECT_TRUE(file.eof());
    file.close();
    // The length is passed because the buffer has no terminating null.
    EXPECT_EQ(std::string(record, kRecord), std::string(kRecord, 'r'));

    // A create that succeeded would empty the file, so the contents are compared again after the
    // refusal.
    EXPECT_EQ(ioOutcomeOf([&] { file.create(kRecord); }).code, 5);
    EXPECT_EQ(readFile(dir.file("ro.lng")), std::string(kRecord, 'r'));
}

TEST(RecordFileWindows, NonAsciiNamesGoThroughTheWideCalls)
{
    TempDir dir;
    CurrentDirectory cd(dir.path());
    // Greek and a euro sign: no single ANSI code page holds both.
    const std::string name = "\xCE\xB5\xCE\xBB\xCE\xBB\xCE\xB7\xCE\xBD\xCE\xB9\xCE\xBA\xCE\xAC "
                             "\xE2\x82\xAC.lng";
    RecordFile file;
    file.bind(name);
    // write() is given no length, so the record size of 4 is what keeps the literal's terminating
    // null out of the file.
    file.create(4);
    file.write("abcd");
    file.close();

    // Checked through RecordFile and then through std::filesystem, so a name garbled the same way
    // by create and exists would still be noticed.
    EXPECT_TRUE(RecordFile::exists(name));
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::u8path(dir.file(name))));
    EXPECT_EQ(readFile(dir.file(name)), "abcd");
    RecordFile::remove(name);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::u8path(dir.file(name))));
}

} // namespace
