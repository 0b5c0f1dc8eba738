// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/platform/SessionManagerLoss.h"

#ifdef QUORVELIN_SESSION_MANAGEMENT
#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <X11/ICE/ICElib.h>
#endif

namespace forms {

#ifdef QUORVELIN_SESSION_MANAGEMENT
namespace {

QPointer<QObject> lossContext;
std::function<void()> lossHandler;

// Called by libICE, in the middle of Qt's reading of the connection: the handler runs once
// that is over. libICE marks the connection dead and calls this only once for it.
void connectionLost(IceConn)
{
    if (lossContext)
        QMetaObject::invokeMethod(lossContext, lossHandler, Qt::QueuedConnection);
}

} // namespace

void onSessionManagerLoss(QObject* context, std::function<void()> handler)
{
    lossContext = context;
    lossHandler = std::move(handler);
    // The process's only ICE connection is Qt's to the session manager.
    IceSetIOErrorHandler(connectionLost);
}
#else
void onSessionManagerLoss(QObject*, std::function<void()>) {}
#endif

} // namespace forms
