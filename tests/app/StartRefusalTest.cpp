// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start/StartRefusal.h"

#include "core/start/CommandLine.h"
#include "support/TempDir.h"

#include <QDir>
#include <QTest>

#include <sstream>

// The box of a refused start names the path exactly as it was given, whatever it holds: the
// path travels beside the fault's text, never cut back out of it.
class StartRefusalTest : public QObject
{
    Q_OBJECT
private slots:
    // QtTest pairs this slot with the test of the same name by the _data suffix, so the two must
    // be renamed together.
    void theBoxNamesThePathWhole_data();
    void theBoxNamesThePathWhole();
    void anUnknownOptionIsToldAsPrinted();
};

namespace {

// Hands over the argument as the whole command line. What is printed goes into two local streams
// and is dropped, so the tests see just what the returned value carries.
core::AppliedCommandLine refused(const std::string& argument)
{
    std::ostringstream out, err;
    return core::applyCommandLine({argument}, out, err);
}

} // namespace

void StartRefusalTest::theBoxNamesThePathWhole_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("reason");
    // Both reasons begin with a blank because the test appends them straight to the path.
    const QString missing = QStringLiteral(" cannot be opened: there is no such file or folder.");
    const QString other =
        QStringLiteral(" cannot be opened: it is neither a ROM image (*.bin, *.a52) nor a folder.");
    QTest::newRow("missing") << "Space Game" << false << missing;
    QTest::newRow("missing, a colon and a blank in the name") << "a: b" << false << missing;
    // Printed faults put a colon and a blank between path and reason, so a name ending in that
    // pair would lose its tail if the text were split there.
    QTest::newRow("missing, ending in a colon and a blank") << "a: b: " << false << missing;
#ifndef _WIN32
    // Windows file names cannot hold a colon.
    QTest::newRow("another file, a colon and a blank in the name")
        << "notes: 1.txt" << true << other;
#endif
    QTest::newRow("another file") << "notes.txt" << true << other;
}

void StartRefusalTest::theBoxNamesThePathWhole()
{
    QFETCH(QString, name);
    QFETCH(bool, exists);
    QFETCH(QString, reason);
    testsupport::TempDir dir;
    // A case that exists is written to disk, so it is refused for what it is; otherwise the path
    // is only composed and nothing is found there.
    const std::string path =
        exists ? dir.write(name.toStdString(), "text") : dir.file(name.toStdString());

    const core::AppliedCommandLine applied = refused(path);
    QCOMPARE(applied.exitStatus, std::optional<int>(core::kUsageExitStatus));
    QCOMPARE(startRefusalText(applied),
             QDir::toNativeSeparators(QString::fromStdString(path)) + reason);
}

void StartRefusalTest::anUnknownOptionIsToldAsPrinted()
{
    const core::AppliedCommandLine applied = refused("--fullscreen");
    // No path is refused here, so the box wraps the printed fault, without its usage line, in a
    // sentence.
    QCOMPARE(startRefusalText(applied),
             QStringLiteral("The program was started with an argument it does not take: unknown "
                            "option --fullscreen"));
}

QTEST_MAIN(StartRefusalTest)
#include "StartRefusalTest.moc"
