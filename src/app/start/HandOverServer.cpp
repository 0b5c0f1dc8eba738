// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start/HandOverServer.h"

#include "core/start/HandOverMessage.h"

#include <QSocketNotifier>

#include <iostream>
#include <string>

// One start's connection: what it sent so far, kept until the message is whole.
struct HandOverServer::Connection
{
    core::FileDescriptor socket;
    std::string received;
};

HandOverServer::HandOverServer(std::unique_ptr<HandOverListener> server, Act act, QObject* parent)
    : QObject(parent), server_(std::move(server)), act_(std::move(act))
{
    waiting_ = new QSocketNotifier(qintptr(server_->descriptor()), QSocketNotifier::Read, this);
    connect(waiting_, &QSocketNotifier::activated, this, &HandOverServer::takeConnections);
    takeConnections();
}

HandOverServer::~HandOverServer()
{
    // The notifiers go before the descriptors they watch.
    qDeleteAll(findChildren<QSocketNotifier*>());
}

void HandOverServer::takeConnections()
{
    for (core::FileDescriptor socket = server_->accept(); socket.valid();
         socket = server_->accept()) {
        auto* notifier = new QSocketNotifier(qintptr(socket.get()), QSocketNotifier::Read, this);
        // Owned by the notifier's connection: it goes when the notifier goes.
        auto connection = std::make_shared<Connection>(Connection{std::move(socket), {}});
        connect(notifier, &QSocketNotifier::activated, this,
                [this, notifier, connection] { read(notifier, *connection); });
        read(notifier, *connection);
    }
}

void HandOverServer::read(QSocketNotifier* notifier, Connection& connection)
{
    const bool open = core::receiveWaiting(connection.socket.get(), connection.received,
                                           core::kHandOverMaxSize + 1);
    const core::HandOverDecoding decoded = core::decodeHandOver(connection.received);
    using Status = core::HandOverDecoding::Status;
    if (decoded.status == Status::Incomplete && open)
        return;
    notifier->setEnabled(false);
    notifier->deleteLater();
    if (decoded.status != Status::Complete) {
        if (decoded.status != Status::Incomplete)
            std::cerr << "Quorvelin5200: a request from another start was not understood"
                      << std::endl;
        connection.socket.close();
        return;
    }
    // Answered before the folder opens: opening may ask the user something (a save that
    // failed), and the start that asked is not to wait for that.
    core::sendWaiting(connection.socket.get(), core::kHandOverAnswer);
    connection.socket.close();
    act_(decoded.message);
}
