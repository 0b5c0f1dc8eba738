// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/platform/TerminationSignals.h"

#include <QObject>
#include <QTest>

#include <csignal>

// SIGTERM, SIGHUP and SIGINT reach the event loop instead of ending the program.
class TerminationSignalsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        forms::onTerminationSignals(this, [this](int signal) { received_ << signal; });
    }
    void eachSignalRunsTheHandlerInTheEventLoop_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
        QTest::newRow("SIGINT") << int(SIGINT);
    }
    void eachSignalRunsTheHandlerInTheEventLoop()
    {
        QFETCH(int, signal);
        received_.clear();
        QCOMPARE(::raise(signal), 0);
        // Not from inside the signal handler: only once the event loop runs.
        QVERIFY(received_.isEmpty());
        QTRY_COMPARE(received_, QList<int>{signal});
    }
    void signalsInARowAreEachHandled()
    {
        received_.clear();
        ::raise(SIGTERM);
        ::raise(SIGHUP);
        QTRY_COMPARE(received_, (QList<int>{SIGTERM, SIGHUP}));
    }

private:
    QList<int> received_;
};

QTEST_MAIN(TerminationSignalsTest)
#include "TerminationSignalsTest.moc"
