// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>
#include <string>

class QWidget;

// Saving the per-user stores that the main window keeps (the games' options, the last folder's
// options). They are a convenience on top of the folder's own settings: a save that fails never
// stops Play or a close. The first failure of a run is told once, clearly; the stores keep what
// they hold in memory and try again at the next save.
class UserStoreFailure : public QObject
{
    Q_OBJECT
public:
    enum class Tell
    {
        Now,           // in the error box, before going on (a close)
        AfterHandler,  // in the error box once the handler has done its work (Play)
        StandardError, // nobody may be there to answer a box (the session's end)
    };

    UserStoreFailure(QWidget* window, std::string userFolder);

    // Runs save; an error it throws is told as tell says, the first time only.
    void save(const std::function<void()>& save, Tell tell);

private:
    QWidget* window_;
    std::string userFolder_;
    bool told_ = false;
};
