// SPDX-License-Identifier: GPL-3.0-or-later
// POSIX only: permission bits, FIFOs, devices, symbolic links, resource limits and descriptors.
#include "core/files/RecordFile.h"

#include "FileFaults.h"
#include "RecordFileOperation.h"
#include "core/files/IoError.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using core::RecordFile;
using Operation = testsupport::RecordOperation;
using testsupport::CurrentDirectory;
using testsupport::IoOutcome;
using testsupport::ioOutcomeOf;
using testsupport::readFile;
using testsupport::RecordErrorCase;
using testsupport::ResourceLimit;
using testsupport::runRecordOperation;
using testsupport::TempDir;

// Drives RecordFile against real POSIX files and checks the code and text that each refusal gives.
// In the table test a prepare function puts one kind of file into a fresh directory and returns
// its name, runRecordOperation runs one step on that name, and ioOutcomeOf turns the result into a
// code and a text. Further tests lower a resource limit to force a failure, or check what a
// refused create leaves behind, what counts as existing and which flags an open descriptor has.
// Names are mostly relative, so the directory must be made current before RecordFile uses them.
constexpr std::size_t kRecord = 117;

// Ends the process if a test blocks, so that a hang fails at once rather than at the runner's
// timeout. Not a timing check: ten seconds is never reached by a working build.
class Watchdog
{
public:
    // SIGALRM ends the process by default, and alarm(0) cancels it. A process has just one such
    // timer, so a second Watchdog alive at the same time would replace the first one's deadline,
    // and the end of either would cancel it.
    Watchdog() { ::alarm(10); }
    ~Watchdog() { ::alarm(0); }
};

void makeReadOnly(const std::string& path)
{
    // This replaces the whole set of permission bits with 0444, so the owner loses write access
    // too. The kernel does not hold root to these bits.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
}

std::string readOnlyFile(const TempDir& dir)
{
    // The content has to be written before the write permission goes. The result is relative to
    // dir, so it works only once dir is the current directory.
    dir.write("ro.cfg", std::string(kRecord, 'r'));
    makeReadOnly(dir.file("ro.cfg"));
    return "ro.cfg";
}

std::string fifo(const TempDir& dir)
{
    // Opening a FIFO normally waits for the other end, and nothing ever opens the other end here.
    // An open that waited would hang, which is what the Watchdog in the table loop catches.
    if (::mkfifo(dir.file("pipe.cfg").c_str(), 0666) != 0)
        throw std::runtime_error("mkfifo failed");
    return "pipe.cfg";
}

std::string symlinkLoop(const TempDir& dir)
{
    // Each link names the other, and a relative target is looked up from the link's own directory.
    // Neither call needs its target to exist, so the loop can be built in two steps.
    std::filesystem::create_symlink("b.cfg", dir.file("a.cfg"));
    std::filesystem::create_symlink("a.cfg", dir.file("b.cfg"));
    return "a.cfg";
}

std::string named(const char* name)
{
    return name;
}

// One character past the limit, the shortest name that RecordFile itself must refuse.
const std::string kTooLong(core::kMaxFileNameLength + 1, 'n');

TEST(RecordFilePosixErrors, EachFailureCarriesItsCodeAndText)
{
    const auto missing = [](const TempDir&) { return named("absent.cfg"); };
    const auto missingDir = [](const TempDir&) { return named("nodir/x.cfg"); };
    // The path runs through a regular file as if it were a directory. The table expects the same
    // code 3 as for a directory that is missing.
    const auto fileAsDir = [](const TempDir& dir) {
        dir.write("plain.cfg", "x");
        return named("plain.cfg/x.cfg");
    };
    const auto directory = [](const TempDir& dir) {
        std::filesystem::create_directory(dir.file("dir.cfg"));
        return named("dir.cfg");
    };
    const auto shortFile = [](const TempDir& dir) {
        dir.write("short.cfg", std::string(kRecord - 1, 's'));
        return named("short.cfg");
    };
    const auto tooLong = [](const TempDir&) { return kTooLong; };
    // Linux file systems commonly take at most 255 bytes in one name component, so 256 is refused
    // by the system and not by RecordFile's own limit. The codes tell the two apart: 123 here, 3
    // for kTooLong.
    const auto tooLongForSystem = [](const TempDir&) { return std::string(256, 'n'); };
    const auto empty = [](const TempDir&) { return std::string(); };
    // The link exists but its target does not. An exclusive create must count the link itself as
    // the existing entry and give 80, not follow it and create target.cfg.
    const auto danglingLink = [](const TempDir& dir) {
        std::filesystem::create_symlink("target.cfg", dir.file("link.cfg"));
        return named("link.cfg");
    };
    const auto device = [](const TempDir&) { return named("/dev/null"); };

    // In the rows with an empty name the open succeeds and the step after it fails with 6. The
    // "close unopened" row only binds a name, so its 103 comes from the final close in
    // runRecordOperation.
    const RecordErrorCase cases[] = {
        {"missing file", missing, Operation::OpenExisting, 2, "File not found"},
        {"missing file, reading", missing, Operation::OpenForReading, 2, "File not found"},
        {"missing directory", missingDir, Operation::OpenExisting, 3, "Invalid filename"},
        {"missing directory, create", missingDir, Operation::Create, 3, "Invalid filename"},
        {"a file as directory", fileAsDir, Operation::Create, 3, "Invalid filename"},
        {"read-only file, create", readOnlyFile, Operation::Create, 5, "File access denied"},
        {"read-only file, open", readOnlyFile, Operation::OpenExisting, 5, "File access denied"},
        {"directory, open", directory, Operation::OpenExisting, 5, "File access denied"},
        {"directory, reading", directory, Operation::OpenForReading, 5, "File access denied"},
        {"directory, create", directory, Operation::Create, 5, "File access denied"},
        {"directory, exclusive", directory, Operation::CreateExclusive, 5, "File access denied"},
        {"dangling link, exclusive", danglingLink, Operation::CreateExclusive, 80, "I/O error 80"},
        {"FIFO, open", fifo, Operation::OpenExisting, 5, "File access denied"},
        {"FIFO, reading", fifo, Operation::OpenForReading, 5, "File access denied"},
        {"FIFO, create", fifo, Operation::Create, 5, "File access denied"},
        {"device", device, Operation::OpenExisting, 5, "File access denied"},
        {"device, create", device, Operation::Create, 5, "File access denied"},
        {"name too long", tooLong, Operation::OpenExisting, 3, "Invalid filename"},
        {"name too long, create", tooLong, Operation::Create, 3, "Invalid filename"},
        {"name too long for the system", tooLongForSystem, Operation::Create, 123, "I/O error 123"},
        {"link loop", symlinkLoop, Operation::OpenExisting, 1921, "I/O error 1921"},
        {"short file", shortFile, Operation::ReadFirstRecord, 100, "Read beyond end of file"},
        {"empty name, end test", empty, Operation::TestEnd, 6, "I/O error 6"},
        {"empty name, read", empty, Operation::ReadFirstRecord, 6, "I/O error 6"},
        {"empty name, write", empty, Operation::WriteAfterCreate, 6, "I/O error 6"},
        {"close unopened", missing, Operation::CloseUnopened, 103, "I/O error 103"},
    };
    for (const RecordErrorCase& c : cases) {
        SCOPED_TRACE(c.label);
        // A fresh directory for each row keeps files of the same name, such as ro.cfg, from
        // meeting. cd is declared after dir and so is destroyed before it.
        TempDir dir;
        CurrentDirectory cd(dir.path());
        const std::string name = c.prepare(dir);
        // Started after prepare, so the ten seconds cover just the record file's own step.
        Watchdog watchdog;

        const IoOutcome outcome =
            ioOutcomeOf([&] { runRecordOperation(c.operation, name, kRecord); });

        EXPECT_EQ(outcome.code, c.code);
        EXPECT_EQ(outcome.text, c.text);
    }
}

TEST(RecordFilePosixErrors, AFullDiskFailsTheWrite)
{
    struct Case
    {
        rlim_t room; // bytes the "disk" still takes
        int code;
        const char* text;
    };
    // Nothing stored is the system's refusal; part of the record stored is a short write.
    const Case cases[] = {{0, 112, "I/O error 112"}, {50, 101, "Disk full"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        TempDir dir;
        CurrentDirectory cd(dir.path());
        RecordFile file;
        file.bind("Quorvelin5200.cfg");
        file.create(kRecord);
        const char record[kRecord] = {};
        IoOutcome outcome;
        {
            // RLIMIT_FSIZE caps the size a file may grow to. The file is empty after create, so
            // the cap equals the bytes it still takes: with 50, a record of 117 bytes is stored in
            // part and gives 101; with 0, nothing is stored and it gives 112. The block ends the
            // limit before the checks, whose report may itself go to a file.
            ResourceLimit limit(RLIMIT_FSIZE, c.room);
            outcome = ioOutcomeOf([&] { file.write(record); });
        }
        EXPECT_EQ(outcome.code, c.code);
        EXPECT_EQ(outcome.text, c.text);
    }
}

TEST(RecordFilePosixErrors, TooManyOpenFiles)
{
    TempDir dir;
    CurrentDirectory cd(dir.path());
    dir.write("Quorvelin5200.cfg", std::string(kRecord, 'x'));
    RecordFile file;
    file.bind("Quorvelin5200.cfg");
    // Under UndefinedBehaviorSanitizer the first IoError made is type-checked through a pipe,
    // which needs descriptors; with none left the check itself fails. Make one beforehand.
    EXPECT_EQ(core::IoError(core::IoCode::TooManyOpenFiles).code(), 4);
    IoOutcome outcome;
    {
        // With the limit at 0 no new descriptor can be handed out, while those already open go on
        // working. The limit ends with the block, before the checks run.
        ResourceLimit limit(RLIMIT_NOFILE, 0);
        outcome = ioOutcomeOf([&] { file.openForReading(kRecord); });
    }
    EXPECT_EQ(outcome.code, 4);
    EXPECT_EQ(outcome.text, "Too many open files");
}

TEST(RecordFilePosixErrors, ARefusedCreateLeavesTheFileAsItWas)
{
    struct Case
    {
        const char* label;
        // A pointer to member lets both ways of creating share one body. The same read-only file
        // gives 5 for create, which may not write it, and 80 for createExclusive, which minds only
        // that it exists.
        void (RecordFile::*open)(std::size_t);
        int code;
    };
    const Case cases[] = {{"read-only, create", &RecordFile::create, 5},
                          {"exclusive", &RecordFile::createExclusive, 80}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TempDir dir;
        CurrentDirectory cd(dir.path());
        const std::string name = readOnlyFile(dir);
        RecordFile file;
        file.bind(name);

        EXPECT_EQ(ioOutcomeOf([&] { (file.*c.open)(kRecord); }).code, c.code);

        EXPECT_FALSE(file.isOpen());
        // A create that emptied the file before failing would show here as a missing or shorter
        // run of 'r'.
        EXPECT_EQ(readFile(name), std::string(kRecord, 'r'));
    }
}

TEST(RecordFilePosix, AReadOnlyFileCanBeRead)
{
    TempDir dir;
    CurrentDirectory cd(dir.path());
    const std::string name = readOnlyFile(dir);
    RecordFile file;
    file.bind(name);
    char record[kRecord] = {};

    file.openForReading(kRecord);
    // The file holds exactly one record, so eof must be false before the read and true after it.
    ASSERT_FALSE(file.eof());
    file.read(record);

    EXPECT_TRUE(file.eof());
    EXPECT_EQ(std::string(record, kRecord), std::string(kRecord, 'r'));
    file.close();
}

TEST(RecordFilePosix, ExistsMeansAnEntryThatIsNotADirectory)
{
    TempDir dir;
    CurrentDirectory cd(dir.path());
    dir.write("file.cfg", "x");
    std::filesystem::create_directory("dir.cfg");
    std::filesystem::create_symlink("file.cfg", "link.cfg");
    std::filesystem::create_symlink("gone.cfg", "dangling.cfg");
    fifo(dir);
    struct Case
    {
        const char* name;
        bool exists;
    };
    // Links are followed: link.cfg counts because its target is there, dangling.cfg does not. A
    // FIFO counts as well, although the table above shows that it cannot be opened.
    const Case cases[] = {{"file.cfg", true}, {"link.cfg", true},       {"pipe.cfg", true},
                          {"dir.cfg", false}, {"dangling.cfg", false},  {"absent.cfg", false},
                          {"", false},        {"nodir/file.cfg", false}};
    for (const Case& c : cases) {
        EXPECT_EQ(RecordFile::exists(c.name), c.exists) << c.name;
        // The member function is asked on a file that is bound but never opened, and must agree
        // with the static one.
        RecordFile file;
        file.bind(c.name);
        EXPECT_EQ(file.exists(), c.exists) << c.name;
    }
}

// The program starts the emulator; no file of its own may leak into it. A file opened without
// blocking must read and write normally afterwards.
TEST(RecordFilePosix, OpenFilesAreNotInheritedAndBlockAsUsual)
{
    TempDir dir;
    CurrentDirectory cd(dir.path());
    RecordFile file;
    file.bind("Quorvelin5200.cfg");
    file.create(kRecord);
    // The links in /proc/self/fd show the full path of the open file, so the name to compare must
    // be absolute and free of symbolic links, which the temporary directory's path may contain.
    const std::string target = std::filesystem::canonical("Quorvelin5200.cfg").string();

    int found = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        // With an error code, an entry that cannot be read gives an empty path, which never equals
        // target, instead of an exception that ends the test.
        if (std::filesystem::read_symlink(entry.path(), error).string() != target)
            continue;
        const int fd = std::stoi(entry.path().filename().string());
        // FD_CLOEXEC makes the system close the descriptor when another program is started. It
        // belongs to the descriptor (F_GETFD), whereas O_NONBLOCK belongs to the open file
        // (F_GETFL), hence the two queries.
        EXPECT_NE(::fcntl(fd, F_GETFD) & FD_CLOEXEC, 0);
        EXPECT_EQ(::fcntl(fd, F_GETFL) & O_NONBLOCK, 0);
        ++found;
    }
    // Without this count the test would pass if the loop matched no descriptor at all; more than
    // one would mean the file had been opened twice.
    EXPECT_EQ(found, 1);
}

} // namespace
