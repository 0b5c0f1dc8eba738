// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start/HandOverClaim.h"

#include "core/start/HandOverMessage.h"
#include "core/start/HandOverName.h"
#include "forms/platform/PipeServerOwner.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

namespace {

QString socketPath(const QString& socketName)
{
    // A bare name lives in Qt's default folder for sockets, the temporary one.
    return QDir::isAbsolutePath(socketName) ? socketName
                                            : QDir(QDir::tempPath()).filePath(socketName);
}

} // namespace

HandOverClaim::HandOverClaim(QString socketName, int waitMilliseconds)
    : name_(std::move(socketName)), waitMilliseconds_(waitMilliseconds),
      lock_(socketPath(name_) + QStringLiteral(".lock"))
{}

HandOverClaim::~HandOverClaim() = default;

QString HandOverClaim::socketNameHere()
{
    // A pipe name, never a file: one per user and session.
    return QString::fromStdString(core::handOverSocketName(
        {}, qEnvironmentVariable("USERNAME").toStdString(), forms::thisSessionName()));
}

HandOverClaim::Outcome HandOverClaim::handOver(const core::HandOverMessage& request)
{
    // A second start that waits longer starts a launcher of its own instead.
    const QDeadlineTimer deadline(waitMilliseconds_);
    // Held from the look until listening, so that a launcher starting at the same moment finds
    // this one listening, or finds nobody and this one waiting.
    if (!lock_.tryLock(int(deadline.remainingTime())))
        return Outcome::RunAlone;
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (!socket.waitForConnected(int(deadline.remainingTime())))
        return Outcome::Serve; // nobody listens: a socket left behind is replaced
    // A launcher is there: it is not to be replaced, whatever it answers.
    lock_.unlock();
    // A pipe's owner is known only once connected.
    if (!forms::servedByThisUser(socket.socketDescriptor()))
        return Outcome::RunAlone;
    const std::string data = core::encodeHandOver(request);
    socket.write(data.data(), qint64(data.size()));
    QByteArray answer;
    while (answer.size() < qsizetype(core::kHandOverAnswer.size()) && !deadline.hasExpired()) {
        const bool waited = socket.bytesToWrite() > 0
                                ? socket.waitForBytesWritten(int(deadline.remainingTime()))
                                : socket.waitForReadyRead(int(deadline.remainingTime()));
        if (!waited)
            break;
        answer += socket.readAll();
    }
    if (answer.toStdString() == core::kHandOverAnswer)
        return Outcome::HandedOver;
    return Outcome::RunAlone;
}

std::unique_ptr<HandOverListener> HandOverClaim::listen()
{
    auto server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    // Only reached when connecting failed: what is there is a leftover of a launcher gone.
    QLocalServer::removeServer(name_);
    const bool listening = server->listen(name_);
    lock_.unlock();
    if (!listening)
        return nullptr;
    return server;
}
