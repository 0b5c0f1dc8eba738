// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/files/BackgroundWriter.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <string>
#include <utility>
#include <vector>

// What the player changes reaches the disk about a second after the last change, without
// waiting for the close, so that a lost display or session manager, a kill or a power cut loses
// at most that second. The window tells each change; a second after the last one it is asked for
// the files to write, which a thread of their own writes, so that a slow disk never holds up a
// frame. A write that fails is not told: the close writes everything again and tells.
class ChangesSaved : public QObject
{
    Q_OBJECT
public:
    // A file to write (its key names it) and the write itself, run off the window's thread.
    using Write = std::pair<std::string, std::function<void()>>;

    ChangesSaved(QObject* parent, std::function<std::vector<Write>()> prepare);

    // Before the window writes its files itself: what waits is written first, and nothing is
    // due until the next change.
    void settle();

public slots:
    void changed();

private:
    void saveNow();

    std::function<std::vector<Write>()> prepare_;
    QTimer due_;
    core::BackgroundWriter writer_;
};
