// SPDX-License-Identifier: GPL-3.0-or-later
// The numbers of launcher windows open side by side, each held by its launcher while it runs.
#include "app/start/OpenWindowSlot.h"
#include "support/TempDir.h"

#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTest>

#include <memory>

class OpenWindowSlotTest : public QObject
{
    Q_OBJECT
private slots:
    void eachRunningLauncherHoldsTheLowestFreeNumber();
    void aNumberLeftByALauncherThatDiedIsTakenAgain();
};

void OpenWindowSlotTest::eachRunningLauncherHoldsTheLowestFreeNumber()
{
    const testsupport::TempDir folder;
    const QString base = QString::fromStdString(folder.file("quorvelin5200-test"));
    auto first = std::make_unique<OpenWindowSlot>(base);
    auto second = std::make_unique<OpenWindowSlot>(base);
    QCOMPARE(first->number(), 0);
    QCOMPARE(second->number(), 1);
    first.reset();
    // The first one's place is free again; the second one's stays taken.
    const OpenWindowSlot third(base);
    QCOMPARE(third.number(), 0);
    const OpenWindowSlot fourth(base);
    QCOMPARE(fourth.number(), 2);
}

void OpenWindowSlotTest::aNumberLeftByALauncherThatDiedIsTakenAgain()
{
    const testsupport::TempDir folder;
    const QString base = QString::fromStdString(folder.file("quorvelin5200-test"));
    const QString lockPath = base + QStringLiteral("-window-0.lock");
    // The lock file a launcher killed with SIGKILL leaves: written as this process writes one,
    // naming a process that has ended.
    QProcess ended;
    ended.start(QStringLiteral("true"));
    QVERIFY(ended.waitForStarted());
    const qint64 endedPid = ended.processId();
    QVERIFY(ended.waitForFinished());
    QByteArray left;
    {
        QLockFile lock(lockPath);
        QVERIFY(lock.tryLock(0));
        QFile file(lockPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        left = file.readAll();
    }
    left = QByteArray::number(endedPid) + left.mid(left.indexOf('\n'));
    QFile file(lockPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(left), left.size());
    file.close();

    const OpenWindowSlot slot(base);
    QCOMPARE(slot.number(), 0);
}

QTEST_GUILESS_MAIN(OpenWindowSlotTest)
#include "OpenWindowSlotTest.moc"
