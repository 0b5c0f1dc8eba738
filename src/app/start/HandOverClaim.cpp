// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start/HandOverClaim.h"

#include "core/start/HandOverMessage.h"
#include "core/start/HandOverName.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

namespace {

std::string socketPath(const QString& socketName)
{
    // A bare name lives in the temporary folder, shared with other users.
    return QFile::encodeName(QDir::isAbsolutePath(socketName)
                                 ? socketName
                                 : QDir(QDir::tempPath()).filePath(socketName))
        .toStdString();
}

} // namespace

HandOverClaim::HandOverClaim(QString socketName, int waitMilliseconds)
    : name_(std::move(socketName)), waitMilliseconds_(waitMilliseconds),
      lock_(socketPath(name_) + ".lock")
{}

HandOverClaim::~HandOverClaim() = default;

QString HandOverClaim::socketNameHere()
{
    QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty())
        display = qEnvironmentVariable("DISPLAY");
    return QString::fromStdString(
        core::handOverSocketName(qEnvironmentVariable("XDG_RUNTIME_DIR").toStdString(),
                                 std::to_string(::getuid()), display.toStdString()));
}

HandOverClaim::Outcome HandOverClaim::handOver(const core::HandOverMessage& request)
{
    const std::string path = socketPath(name_);
    if (core::ownedByAnotherUser(path))
        return Outcome::RunAlone;
    // A second start that waits longer starts a launcher of its own instead.
    const core::Deadline deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMilliseconds_);
    core::FileDescriptor socket = core::connectLocal(path, deadline);
    if (!socket.valid()) {
        // Nobody answers. Held from here until listening, so that a launcher starting at the
        // same moment finds this one listening, or finds nobody and this one waiting; looked
        // again once held, as the one it waited for may be listening now.
        if (!lock_.lockBefore(deadline))
            return Outcome::RunAlone;
        socket = core::connectLocal(path, deadline);
        if (!socket.valid())
            return Outcome::Serve; // nobody listens: a socket left behind is replaced
        // A launcher is there: it is not to be replaced, whatever it answers.
        lock_.unlock();
    }
    const std::string answer = core::exchangeLocal(socket.get(), core::encodeHandOver(request),
                                                   core::kHandOverAnswer.size(), deadline);
    return answer == core::kHandOverAnswer ? Outcome::HandedOver : Outcome::RunAlone;
}

std::unique_ptr<HandOverListener> HandOverClaim::listen()
{
    auto server = std::make_unique<core::LocalListener>(socketPath(name_));
    lock_.unlock();
    if (!server->isListening())
        return nullptr;
    return server;
}
