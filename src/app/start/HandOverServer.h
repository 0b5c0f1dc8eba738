// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/start/HandOverClaim.h"

#include <QObject>

#include <functional>
#include <memory>

class QLocalSocket;
class QSocketNotifier;

namespace core {
struct HandOverMessage;
}

// The running launcher's side of the hand-over: reads each second start's request, has it acted
// on, and answers, so that the second start can end. A connection that sends something else, or
// too much, is dropped unanswered.
class HandOverServer : public QObject
{
    Q_OBJECT
public:
    using Act = std::function<void(const core::HandOverMessage&)>;

    // server: listening already; requests that came before are taken now.
    HandOverServer(std::unique_ptr<HandOverListener> server, Act act, QObject* parent = nullptr);
    ~HandOverServer() override;

private:
    void takeConnections();
#ifdef _WIN32
    void read(QLocalSocket* socket);
#else
    struct Connection;
    void read(QSocketNotifier* notifier, Connection& connection);
#endif

    std::unique_ptr<HandOverListener> server_;
    Act act_;
#ifndef _WIN32
    QSocketNotifier* waiting_ = nullptr;
#endif
};
