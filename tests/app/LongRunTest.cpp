// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppFixture.h"
#include "LanguageFixtures.h"
#include "LanguageWindowDriver.h"
#include "app/windows/ULanguageCreator.h"
#include "app/windows/UPrincipal.h"
#include "forms/toolkit/TFileListBox.h"
#include "support/ModalWatcher.h"

#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <filesystem>

#include <unistd.h>

using testsupport::AppFixture;
using testsupport::englishTexts;
using testsupport::frenchTexts;
using testsupport::languageRecordBytes;
using testsupport::ModalWatcher;

namespace {

constexpr int kWarmUp = 500;
constexpr int kLongRun = 3000;
// Resident memory may grow this much between the warm-up and the end of the long run. On the
// offscreen platform Qt 6.4 itself keeps about 100 bytes per modal showing (a bare QDialog does
// the same; under X it does not), some 250 KiB here; the rest is the allocator's slack. A leak of
// 1 KiB a round, less than one language record, would be well over it.
constexpr long kRssGrowthKiB = 1536;

long entriesIn(const std::string& directory)
{
    long count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(directory))
        ++count;
    return count;
}

long openDescriptors()
{
    return entriesIn("/proc/self/fd");
}

long threads()
{
    return entriesIn("/proc/self/task");
}

// Processes whose parent is this one, ended but not yet reaped ones included.
long childProcesses()
{
    const std::string self = std::to_string(::getpid());
    long count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const std::string stat = testsupport::readFile(entry.path().string() + "/stat");
        // "pid (name) state ppid ...": the name may hold blanks and parentheses.
        const std::size_t end = stat.rfind(')');
        if (end == std::string::npos)
            continue;
        char state = 0;
        long parent = 0;
        if (std::sscanf(stat.c_str() + end + 1, " %c %ld", &state, &parent) == 2 &&
            std::to_string(parent) == self)
            ++count;
    }
    return count;
}

long residentKiB()
{
    long pages = 0;
    long resident = 0;
    const std::string statm = testsupport::readFile("/proc/self/statm");
    if (std::sscanf(statm.c_str(), "%ld %ld", &pages, &resident) != 2)
        return -1;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

struct Resources
{
    long descriptors;
    long threads;
    long children;
};

Resources resources()
{
    return {openDescriptors(), threads(), childProcesses()};
}

} // namespace

// Thousands of Play clicks and Languages showings in one process: every emulator started is
// reaped, every file opened is closed, and memory stops growing once warm.
class LongRunTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { app_ = std::make_unique<AppFixture>(); }
    void cleanup() { app_.reset(); }

    void playAndLanguagesLeaveNothingBehind();

private:
    // Play, then the Languages window shown and closed: rounds 0, 4, 8, ... apply French by a
    // double-click, rounds 2, 6, 10, ... English, odd rounds press Close with nothing chosen.
    void runRounds(int first, int last);
    // Waits until every emulator has ended and been reaped, and the resources are back to
    // `baseline`; a generous limit, never reached when nothing leaks.
    bool settlesTo(const Resources& baseline);

    void actOnLanguages();

    std::unique_ptr<AppFixture> app_;
    int round_ = 0;
    bool showing_ = false; // the round's showing is yet to be acted on
    int stuckShowings_ = 0;
};

void LongRunTest::runRounds(int first, int last)
{
    auto* play = AppFixture::control<QPushButton>(formPrincipal, "botaoJogar");
    auto* language = AppFixture::control<QPushButton>(formPrincipal, "botaoIdioma");
    for (int round = first; round < last; ++round) {
        QTest::mouseClick(play, Qt::LeftButton);

        round_ = round;
        showing_ = true;
        QTimer::singleShot(0, this, &LongRunTest::actOnLanguages);
        QTest::mouseClick(language, Qt::LeftButton);
        // A showing that never came, or that the steps could not end, is counted.
        if (showing_ || formLanguage->isVisible()) {
            ++stuckShowings_;
            showing_ = false;
        }
    }
}

void LongRunTest::actOnLanguages()
{
    if (!showing_)
        return;
    if (!formLanguage->isVisible()) {
        QTimer::singleShot(0, this, &LongRunTest::actOnLanguages);
        return;
    }
    showing_ = false;
    if (round_ % 2 == 0) {
        testsupport::doubleClickEntry(formLanguage->languageList(),
                                      round_ % 4 == 0 ? "fr.lng" : "en.lng");
    } else {
        QTest::mouseClick(AppFixture::control<QPushButton>(formLanguage, "botaoClose"),
                          Qt::LeftButton);
    }
    if (formLanguage->isVisible()) {
        ++stuckShowings_;
        formLanguage->close();
    }
}

bool LongRunTest::settlesTo(const Resources& baseline)
{
    return QTest::qWaitFor(
        [&] {
            const Resources now = resources();
            return now.children == 0 && now.threads <= baseline.threads &&
                   now.descriptors <= baseline.descriptors;
        },
        60000);
}

void LongRunTest::playAndLanguagesLeaveNothingBehind()
{
    // A real, tiny program as the emulator: thousands of starts take seconds, not minutes.
    const QString trueProgram = QStandardPaths::findExecutable("true");
    QVERIFY2(!trueProgram.isEmpty(), "no program 'true' on PATH");
    const QString emulator = QString::fromStdString(app_->dir().file("5200"));
    QVERIFY(QFile::copy(trueProgram, emulator));
    QVERIFY(QFile::setPermissions(emulator, QFile::ReadOwner | QFile::ExeOwner));
    app_->dir().write("en.lng", languageRecordBytes(englishTexts()));
    app_->dir().write("fr.lng", languageRecordBytes(frenchTexts()));
    app_->trustFolderEmulator();
    app_->start();
    ModalWatcher watcher([](QWidget* modal) {
        if (qobject_cast<QMessageBox*>(modal))
            testsupport::runFolderProgram(modal);
    });

    // A few rounds first, so that whatever Qt opens once, on first use, counts as the baseline.
    runRounds(0, 4);
    QVERIFY(QTest::qWaitFor([] { return childProcesses() == 0; }, 60000));
    const Resources baseline = resources();

    runRounds(4, kWarmUp);
    QVERIFY2(settlesTo(baseline), "not back to the baseline after the warm-up");
    const long warmKiB = residentKiB();

    runRounds(kWarmUp, kLongRun);
    const bool settled = settlesTo(baseline);
    const Resources after = resources();
    const long endKiB = residentKiB();
    qInfo("descriptors %ld -> %ld, threads %ld -> %ld, children %ld; resident %ld KiB after %d "
          "rounds, %ld KiB after %d",
          baseline.descriptors, after.descriptors, baseline.threads, after.threads, after.children,
          warmKiB, kWarmUp, endKiB, kLongRun);
    QVERIFY2(settled, "descriptors, threads or child processes left behind");
    QCOMPARE(watcher.texts, QStringList());
    QCOMPARE(stuckShowings_, 0);
    QCOMPARE(testsupport::mainWindowTexts(), testsupport::shownTexts(englishTexts()));
#if !defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer holds freed memory back on purpose; its leak check stands in there.
    QVERIFY2(endKiB - warmKiB <= kRssGrowthKiB,
             qPrintable(QString("resident memory grew by %1 KiB").arg(endKiB - warmKiB)));
#endif

    // After all that, Play still reaches the emulator with its arguments (another file now: the
    // player is asked about it, and runs it).
    const QString log = QString::fromStdString(app_->dir().file("emulator.log"));
    testsupport::installFakeEmulator(QString::fromStdString(app_->dir().path()), log);
    QTest::mouseClick(AppFixture::control<QPushButton>(formPrincipal, "botaoJogar"),
                      Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return QFile::exists(log); }, 60000));
    QCOMPARE(testsupport::fakeEmulatorArguments(log),
             QStringList({"", "-mouse=0", "-frame=1", "-top=24"}));
}

QTEST_MAIN(LongRunTest)
#include "LongRunTest.moc"
