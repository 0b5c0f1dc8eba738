// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <memory>

class QLockFile;

// Which of the user's launcher windows on this display this one is: the lowest number that no
// running launcher holds, held through a lock file while this one runs. A launcher that ended,
// even killed, frees its number. A window numbered n opens n title bars off the kept place, so
// that launchers run side by side (--new-instance) never open exactly on top of one another.
class OpenWindowSlot
{
public:
    // Each number's lock file is base followed by "-window-<n>.lock".
    explicit OpenWindowSlot(const QString& base);
    ~OpenWindowSlot();
    OpenWindowSlot(const OpenWindowSlot&) = delete;
    OpenWindowSlot& operator=(const OpenWindowSlot&) = delete;

    // Beside the hand-over socket's name for this user and display, in the user's runtime
    // folder, else in the temporary one.
    static QString baseHere();

    // 0 for the first window; where every number up to the last tried is held, or no lock file
    // can be made, the number of the last tried, unheld.
    int number() const { return number_; }

private:
    std::unique_ptr<QLockFile> lock_;
    int number_ = 0;
};
