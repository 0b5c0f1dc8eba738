// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/run/EmulatorRun.h"
#include "forms/run/EmulatorFailure.h"
#include "forms/run/ProgramStarter.h"
#include "support/StderrCapture.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QFile>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using forms::EmulatorFailure;
using testsupport::StderrCapture;
using testsupport::TempDir;

namespace {

// Every run started here has been collected and its standard error read to its end.
bool allRunsDone()
{
    return qApp->findChildren<forms::EmulatorRun*>().isEmpty();
}

std::size_t openDescriptors()
{
    const std::filesystem::directory_iterator entries("/proc/self/fd");
    return std::size_t(std::distance(begin(entries), end(entries)));
}

// What a writer puts into the named pipe at path, read to its end (waits for the writer).
std::string readFifo(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY);
    std::string text;
    char buffer[64];
    ssize_t got = 0;
    while (fd >= 0 && (got = ::read(fd, buffer, sizeof buffer)) > 0)
        text.append(buffer, std::size_t(got));
    if (fd >= 0)
        ::close(fd);
    return text;
}

} // namespace

// A started program's standard error, passed on and kept, and its bad ending told.
class EmulatorRunTest : public QObject
{
    Q_OBJECT
private slots:
    void badEndingsAreToldWithTheLastLines_data();
    void badEndingsAreToldWithTheLastLines();
    void aGrandchildHoldingTheErrorPipeDoesNotDelayTheReport();
    void severalRunsAreToldApart();
    void aRunCollectedElsewhereIsLetGo();
    void theEmulatorOutlivesTheLauncherAndWritesOn();

private:
    // Starts script (a shell script's body) and collects the ends it is told, the bad ones apart.
    void start(const TempDir& dir, const std::string& name, const std::string& script)
    {
        dir.write(name, "#!/bin/sh\n" + script + "\n", true);
        forms::startDetached(dir.file(name), {}, "/roms/" + name + ".bin",
                             [this](const EmulatorFailure& ending) {
                                 ended_.push_back(ending);
                                 if (ending.ending.failed())
                                     told_.push_back(ending);
                             });
    }

    std::vector<EmulatorFailure> told_;
    std::vector<EmulatorFailure> ended_;
};

void EmulatorRunTest::badEndingsAreToldWithTheLastLines_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<bool>("signalled");
    QTest::addColumn<int>("number");
    QTest::addColumn<QByteArray>("tail");
    QTest::newRow("status") << QByteArray("printf 'cannot open\\nbad header\\n' >&2; exit 3")
                            << false << 3 << QByteArray("cannot open\nbad header\n");
    QTest::newRow("signal") << QByteArray("printf 'dying' >&2; kill -SEGV $$") << true
                            << int(SIGSEGV) << QByteArray("dying");
    QTest::newRow("nothing written") << QByteArray("exit 1") << false << 1 << QByteArray();
    // A megabyte with no line end: all of it passed on, the last 4 KiB kept.
    QTest::newRow("flood") << QByteArray("head -c 1000000 /dev/zero | tr '\\0' x >&2; exit 4")
                           << false << 4 << QByteArray(4096, 'x');
}

void EmulatorRunTest::badEndingsAreToldWithTheLastLines()
{
    QFETCH(QByteArray, script);
    QFETCH(bool, signalled);
    QFETCH(int, number);
    QFETCH(QByteArray, tail);
    TempDir dir;
    told_.clear();
    StderrCapture captured;
    start(dir, "game", script.toStdString());
    QTRY_VERIFY_WITH_TIMEOUT(allRunsDone(), 30000);

    QCOMPARE(told_.size(), std::size_t(1));
    QCOMPARE(told_[0].romPath, std::string("/roms/game.bin"));
    const core::ProgramEnding& ending = told_[0].ending;
    QCOMPARE(ending.way,
             signalled ? core::ProgramEnding::Way::Signalled : core::ProgramEnding::Way::Exited);
    QCOMPARE(ending.code, std::int64_t(number));
    QCOMPARE(QString::fromStdString(ending.name),
             signalled ? QString(::strsignal(SIGSEGV)) : QString());
    QCOMPARE(QByteArray::fromStdString(told_[0].errorTail), tail);
    // Every byte reached this program's standard error too, before the line on the ending.
    const QByteArray passedOn = captured.text().toUtf8();
    const QByteArray written = tail == QByteArray(4096, 'x') ? QByteArray(1000000, 'x') : tail;
    QVERIFY2(passedOn.startsWith(written), passedOn.left(200).constData());
    QVERIFY(passedOn.mid(written.size()).startsWith("Quorvelin5200: the emulator "));
}

void EmulatorRunTest::aGrandchildHoldingTheErrorPipeDoesNotDelayTheReport()
{
    TempDir dir;
    told_.clear();
    start(dir, "holder",
          "sleep 600 </dev/null >/dev/null & echo $! > " + dir.file("sleeper") +
              "; echo 'left behind' >&2; exit 2");
    QTRY_COMPARE_WITH_TIMEOUT(told_.size(), std::size_t(1), 30000);
    QCOMPARE(told_[0].ending, core::exitedWith(2));
    QCOMPARE(told_[0].errorTail, std::string("left behind\n"));
    // The pipe is still open, held by the grandchild; it closes when that ends.
    QVERIFY(!allRunsDone());
    ::kill(std::stoi(testsupport::readFile(dir.file("sleeper"))), SIGKILL);
    QTRY_VERIFY_WITH_TIMEOUT(allRunsDone(), 30000);
    QCOMPARE(told_.size(), std::size_t(1));
}

void EmulatorRunTest::severalRunsAreToldApart()
{
    TempDir dir;
    told_.clear();
    ended_.clear();
    // Both run at once: each waits for the file "go".
    const std::string wait = "while [ ! -e " + dir.file("go") + " ]; do sleep 0.05; done; ";
    start(dir, "first", wait + "echo 'first fails' >&2; exit 5");
    start(dir, "second", wait + "echo 'second fails' >&2; exit 6");
    start(dir, "third", wait + "echo 'third is fine' >&2; exit 0");
    dir.write("go", "");
    QTRY_VERIFY_WITH_TIMEOUT(allRunsDone(), 30000);

    QCOMPARE(told_.size(), std::size_t(2));
    for (const EmulatorFailure& failure : told_) {
        const std::string name = std::filesystem::path(failure.romPath).stem().string();
        QCOMPARE(failure.errorTail, name + " fails\n");
        QCOMPARE(failure.ending, core::exitedWith(name == "first" ? 5 : 6));
    }
    // The clean end is told too, for whoever counts what runs.
    QCOMPARE(ended_.size(), std::size_t(3));
    QVERIFY(std::any_of(ended_.begin(), ended_.end(), [](const EmulatorFailure& ending) {
        return ending.romPath == "/roms/third.bin" && ending.ending == core::exitedWith(0);
    }));
}

void EmulatorRunTest::aRunCollectedElsewhereIsLetGo()
{
    TempDir dir;
    told_.clear();
    ended_.clear();
    StderrCapture captured;
    const std::size_t descriptors = openDescriptors();
    QCOMPARE(::mkfifo(dir.file("pid").c_str(), 0600), 0);
    // It tells who it is, then ends badly: had the launcher collected it, that would be told.
    start(dir, "taken", "echo $$ > " + dir.file("pid") + "; exit 7");
    // Collected by someone else (a handler of its own, a waitpid(-1)) before the event loop runs.
    const pid_t pid = std::stoi(readFifo(dir.file("pid")));
    int status = 0;
    QCOMPARE(::waitpid(pid, &status, 0), pid);
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 7);

    // The watcher lets go: it ends, with its descriptors closed, and tells of no ending it never
    // saw.
    QTRY_VERIFY_WITH_TIMEOUT(allRunsDone(), 30000);
    QVERIFY(told_.empty());
    // Its end counts all the same: nothing more is known of it than that it ended.
    QCOMPARE(ended_.size(), std::size_t(1));
    QCOMPARE(ended_[0].ending, core::exitedWith(0));
    QCOMPARE(openDescriptors(), descriptors);
    QVERIFY2(!captured.text().contains("the emulator "), qPrintable(captured.text()));
}

void EmulatorRunTest::theEmulatorOutlivesTheLauncherAndWritesOn()
{
    TempDir dir;
    told_.clear();
    // It writes to its standard error only after the launcher has let go of the pipe; without a
    // reader, the write would end it with SIGPIPE before it could say "alive".
    start(dir, "survivor",
          "while [ ! -e " + dir.file("go") + " ]; do sleep 0.05; done; echo 'still here' >&2; " +
              "echo alive > " + dir.file("alive"));
    QVERIFY(!allRunsDone());
    // What the launcher's exit does to each run still open.
    qDeleteAll(qApp->findChildren<forms::EmulatorRun*>());
    dir.write("go", "");
    QTRY_VERIFY_WITH_TIMEOUT(std::filesystem::exists(dir.file("alive")), 30000);
    QVERIFY(told_.empty());
}

QTEST_MAIN(EmulatorRunTest)
#include "EmulatorRunTest.moc"
