// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/mainwindow/EmulatorChoice.h"
#include "forms/run/EmulatorFailure.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <map>
#include <optional>

class QLabel;

namespace forms {
class TFileListBox;
}

// The line under the switches that says what Play is doing: "Running Pengo with MAME" while one
// emulator it started runs, "2 emulators running" while several do, and after a failure "Pengo
// ended with status 3 — Details", the link bringing that failure's window up again (made anew
// from what it showed when the player has closed it). A failure stays until the next Play; a
// clean end with nothing running leaves the line empty, since the game's window closing said it
// already. The line is elided to its width, with the whole text as its tooltip and as what a
// screen reader reads.
class PlayStatus : public QObject
{
    Q_OBJECT
public:
    // list: where the ROM's shown title comes from; failureOwner: the failure windows' owner.
    PlayStatus(QLabel* line, const forms::TFileListBox* list, QWidget* failureOwner);

    void started(const EmulatorChoice::StartedRun& run);
    void ended(int id, const forms::EmulatorFailure& ending,
               forms::EmulatorFailureWindow* failureWindow);
    // The text the line says in full, without markup; empty for nothing.
    QString text() const { return text_; }
    // The failure's window, up and in front again: what the line's link does.
    void showDetails();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Failure
    {
        QString text; // "Pengo ended with status 3"
        forms::EmulatorFailure ending;
        QPointer<forms::EmulatorFailureWindow> window;
    };

    // The ROM as the list shows it, else its file name without the extension.
    QString romName(const std::string& romPath) const;
    void show();
    // Shown once the handler that started or ended a run has returned: Play's own time is the
    // emulator's start, and two changes in one go are laid out once.
    void showSoon();

    QLabel* line_;
    const forms::TFileListBox* list_;
    QWidget* failureOwner_;
    std::map<int, QString> running_; // by run: "Running Pengo with MAME"
    std::map<int, QString> names_;   // by run: the ROM's name
    std::optional<Failure> failure_;
    QString text_;
    bool showing_ = false; // showSoon() has a show on its way
};
