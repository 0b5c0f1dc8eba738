// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start/HandOverServer.h"

#include "core/start/HandOverMessage.h"

#include <QLocalServer>
#include <QLocalSocket>

#include <iostream>

HandOverServer::HandOverServer(std::unique_ptr<HandOverListener> server, Act act, QObject* parent)
    : QObject(parent), server_(std::move(server)), act_(std::move(act))
{
    connect(server_.get(), &QLocalServer::newConnection, this, &HandOverServer::takeConnections);
    takeConnections();
}

HandOverServer::~HandOverServer()
{
    // Removes the socket file: the next start finds nobody and serves at once.
    server_->close();
}

void HandOverServer::takeConnections()
{
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
        read(socket);
    }
}

void HandOverServer::read(QLocalSocket* socket)
{
    // Everything so far is kept on the socket until the message is whole.
    const QByteArray data = socket->peek(qint64(core::kHandOverMaxSize) + 1);
    const core::HandOverDecoding decoded =
        core::decodeHandOver(std::string_view(data.constData(), std::size_t(data.size())));
    using Status = core::HandOverDecoding::Status;
    if (decoded.status == Status::Incomplete)
        return;
    socket->readAll();
    if (decoded.status != Status::Complete) {
        std::cerr << "Quorvelin5200: a request from another start was not understood" << std::endl;
        socket->disconnectFromServer();
        return;
    }
    // Answered before the folder opens: opening may ask the user something (a save that
    // failed), and the start that asked is not to wait for that.
    socket->write(core::kHandOverAnswer.data(), qint64(core::kHandOverAnswer.size()));
    socket->flush();
    socket->disconnectFromServer();
    act_(decoded.message);
}
