// SPDX-License-Identifier: GPL-3.0-or-later
// The hand-over between two starts, both sides in this process: the second start's side runs on
// a thread of its own with blocking calls, as it does before any event loop, while the running
// launcher's side answers from this thread's event loop.
#include "app/start/HandOverClaim.h"
#include "app/start/HandOverServer.h"
#include "core/start/HandOverMessage.h"
#include "support/TempDir.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QTest>

#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <vector>

#ifndef _WIN32
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace {

using testsupport::TempDir;
using Outcome = HandOverClaim::Outcome;

#ifndef _WIN32
// A socket file as a launcher that crashed leaves it: bound once, nobody listening.
void leaveStaleSocket(const std::string& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(fd >= 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    QVERIFY(path.size() < sizeof(address.sun_path));
    path.copy(address.sun_path, path.size());
    QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);
}
#endif

// A second start, on its own thread, waiting as long as a start does unless told: what its
// claim came to.
std::future<Outcome> startAgain(const QString& name, core::HandOverMessage request,
                                std::optional<int> waitMilliseconds = {})
{
    return std::async(std::launch::async, [name, request, waitMilliseconds] {
        std::optional<HandOverClaim> claim;
        if (waitMilliseconds)
            claim.emplace(name, *waitMilliseconds);
        else
            claim.emplace(name);
        return claim->handOver(request);
    });
}

// Runs the event loop until the second start has its outcome.
Outcome outcomeOf(std::future<Outcome>& second)
{
    while (second.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        QTest::qWait(10);
    return second.get();
}

} // namespace

class HandOverTest : public QObject
{
    Q_OBJECT
private slots:
    // A socket name of its own for each case.
    void init()
    {
        dir_ = std::make_unique<TempDir>();
        ++case_;
    }
#ifndef _WIN32
    // A Windows pipe goes with its last handle: nothing is left behind to replace, and another
    // user to listen first takes a second account.
    void aLeftoverSocketIsReplacedAndServed();
    void anotherUsersSocketIsNeitherToldNorReplaced();
#endif
    void aRequestIsActedOnAndAnswered();
    void aLauncherThatDoesNotAnswerIsLeftAlone();
    void aStartDuringAnotherStartsClaimHandsOverToIt();
    void somethingElseOnTheSocketIsDroppedUnanswered();

private:
    QString name() const
    {
#ifdef _WIN32
        // A pipe's name, which takes no backslash: the process and the case make it this run's.
        return QStringLiteral("quorvelin5200-test-%1-%2")
            .arg(QCoreApplication::applicationPid())
            .arg(case_);
#else
        return QString::fromStdString(dir_->file("launcher"));
#endif
    }
    std::unique_ptr<TempDir> dir_;
    int case_ = 0;
};

#ifndef _WIN32
void HandOverTest::aLeftoverSocketIsReplacedAndServed()
{
    leaveStaleSocket(dir_->file("launcher"));
    HandOverClaim claim(name());
    QCOMPARE(claim.handOver({"/home/ana", ""}), Outcome::Serve);
    std::unique_ptr<HandOverListener> server = claim.listen();
    QVERIFY(server);
    QVERIFY(server->isListening());
    // A start now reaches it.
    QLocalSocket socket;
    socket.connectToServer(name());
    QVERIFY(socket.waitForConnected(5000));
}
#endif

void HandOverTest::aRequestIsActedOnAndAnswered()
{
    HandOverClaim first(name());
    QCOMPARE(first.handOver({"/home/ana", ""}), Outcome::Serve);
    std::vector<core::HandOverMessage> taken;
    HandOverServer server(first.listen(), [&taken](const core::HandOverMessage& request) {
        taken.push_back(request);
    });
    const core::HandOverMessage request{"/home/ana/a\nb", "/home/ana/roms/\xe9t\xe9.A52"};
    auto second = startAgain(name(), request);
    QCOMPARE(outcomeOf(second), Outcome::HandedOver);
    QCOMPARE(taken.size(), std::size_t(1));
    QCOMPARE(taken[0].workingDirectory, request.workingDirectory);
    QCOMPARE(taken[0].path, request.path);
    // Served again and again, not only once.
    auto third = startAgain(name(), {"/home/ana", ""});
    QCOMPARE(outcomeOf(third), Outcome::HandedOver);
    QCOMPARE(taken.size(), std::size_t(2));
    QCOMPARE(taken[1].path, std::string());
}

void HandOverTest::aLauncherThatDoesNotAnswerIsLeftAlone()
{
    // Listening, but its requests are never read (a launcher stuck in a long task).
    QLocalServer stuck;
    QVERIFY(stuck.listen(name()));
    auto second = startAgain(name(), {"/home/ana", ""});
    QCOMPARE(outcomeOf(second), Outcome::RunAlone);
    // It was not replaced.
    QVERIFY(stuck.isListening());
    QLocalSocket socket;
    socket.connectToServer(name());
    QVERIFY(socket.waitForConnected(5000));
}

void HandOverTest::aStartDuringAnotherStartsClaimHandsOverToIt()
{
    // The first found nobody and is about to listen: the second waits for it instead of
    // listening too. Only the lock keeps it waiting: the first listens only once the second has
    // had ample time to look (and, were it not held back, to find nobody and claim the place
    // too), and the second waits far longer than that for its turn.
    HandOverClaim first(name());
    QCOMPARE(first.handOver({"/home/ana", ""}), Outcome::Serve);
    auto second = startAgain(name(), {"/home/ana", "/roms"}, 120000);
    QCOMPARE(second.wait_for(std::chrono::seconds(3)), std::future_status::timeout);
    std::vector<core::HandOverMessage> taken;
    HandOverServer server(first.listen(), [&taken](const core::HandOverMessage& request) {
        taken.push_back(request);
    });
    QCOMPARE(outcomeOf(second), Outcome::HandedOver);
    QCOMPARE(taken.size(), std::size_t(1));
    QCOMPARE(taken[0].path, std::string("/roms"));
}

void HandOverTest::somethingElseOnTheSocketIsDroppedUnanswered()
{
    HandOverClaim first(name());
    QCOMPARE(first.handOver({"/home/ana", ""}), Outcome::Serve);
    std::vector<core::HandOverMessage> taken;
    HandOverServer server(first.listen(), [&taken](const core::HandOverMessage& request) {
        taken.push_back(request);
    });
    const std::string wrongVersion = std::string(core::kHandOverMagic) + "2\n/\0\0";
    for (const QByteArray& data :
         {QByteArray("GET / HTTP/1.1\r\n\r\n"),
          QByteArray(wrongVersion.data(), qsizetype(wrongVersion.size() + 2)),
          QByteArray(int(core::kHandOverMaxSize) + 1, 'x')}) {
        QLocalSocket socket;
        socket.connectToServer(name());
        QVERIFY(socket.waitForConnected(5000));
        socket.write(data);
        QTRY_COMPARE_WITH_TIMEOUT(socket.state(), QLocalSocket::UnconnectedState, 20000);
        QCOMPARE(socket.readAll(), QByteArray());
    }
    QVERIFY(taken.empty());
    // And it still serves.
    auto second = startAgain(name(), {"/home/ana", ""});
    QCOMPARE(outcomeOf(second), Outcome::HandedOver);
}

#ifndef _WIN32
void HandOverTest::anotherUsersSocketIsNeitherToldNorReplaced()
{
    if (::geteuid() != 0)
        QSKIP("giving the socket to another user needs root");
    // Another user's launcher, listening where this user's would (the shared temporary folder).
    QLocalServer foreign;
    QVERIFY(foreign.listen(name()));
    QCOMPARE(::chown(dir_->file("launcher").c_str(), 65534, 65534), 0);
    HandOverClaim claim(name());
    QCOMPARE(claim.handOver({"/home/ana", "/home/ana/roms/secret.a52"}), Outcome::RunAlone);
    // Nothing reached it, and it still listens.
    QVERIFY(!foreign.waitForNewConnection(200));
    QVERIFY(foreign.isListening());
}
#endif

QTEST_MAIN(HandOverTest)
#include "HandOverTest.moc"
