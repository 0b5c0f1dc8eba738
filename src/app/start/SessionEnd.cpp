// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start/SessionEnd.h"

#include "app/windows/UPrincipal.h"
#include "forms/platform/DisplayLoss.h"
#include "forms/platform/SessionManagerLoss.h"
#include "forms/platform/TerminationSignals.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QSessionManager>

namespace {

// Qt answers a quit request (the session manager's last word) by closing every window, which for
// the main window means a save that may ask the user something; the session's own close comes
// first, so that the main window is closed already by then.
class QuitRequestFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Quit && watched == QCoreApplication::instance() &&
            formPrincipal)
            formPrincipal->closeForSessionEnd();
        return false;
    }
};

} // namespace

void closeMainWindowAtSessionEnd()
{
    QCoreApplication* application = QCoreApplication::instance();
    const auto endSession = [] {
        const bool saved = !formPrincipal || formPrincipal->closeForSessionEnd();
        // Every event loop ends, a modal window's included.
        QCoreApplication::exit(saved ? 0 : 1);
    };
    forms::onTerminationSignals(application, [endSession](int) { endSession(); });
    // The session manager gone: nobody will announce the session's end any more.
    forms::onSessionManagerLoss(application, endSession);
    // The display gone: Qt ends the program right after, and no window can be hidden any more.
    forms::onDisplayLoss([] {
        if (formPrincipal && formPrincipal->isVisible())
            formPrincipal->saveForSessionEnd();
    });
    // Asked to save before a logout, which may still be cancelled: the window stays open.
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, application,
                     [](QSessionManager&) {
                         if (formPrincipal)
                             formPrincipal->saveForSessionEnd();
                     });
    application->installEventFilter(new QuitRequestFilter(application));
    // However the event loop was ended, the window that was still open saves.
    QObject::connect(application, &QCoreApplication::aboutToQuit, application, [] {
        if (formPrincipal)
            formPrincipal->closeForSessionEnd();
    });
}
