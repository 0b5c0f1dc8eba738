// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/launch/EmulatorKind.h"
#include "core/launch/ProgramEnding.h"

#include <functional>
#include <string>

class QWidget;

namespace forms {

// How an emulator ended (badly, or with a status of 0): the ROM it ran, how it ended, and what it
// wrote last.
struct EmulatorFailure
{
    std::string romPath;        // empty when no ROM was selected
    core::ProgramEnding ending; // a status, a signal or a crash, as the system tells it
    std::string errorTail;      // the last lines it wrote to its standard error
    // The kind of command line it was given: a kind that documents its statuses has them told.
    core::EmulatorKind kind = core::EmulatorKind::Original;
};

// Told of every end of a watched emulator; ending.failed() tells a bad one.
using EndingHandler = std::function<void(const EmulatorFailure&)>;

class EmulatorFailureWindow;

// Shows the failure in a window of its own, owned by owner, that blocks nothing: the user can
// play on while it is open, and bring the main window in front of it. Each failure gets its own
// window, beside the main window or a step on from the last one open, deleted when it is closed;
// returns that window.
EmulatorFailureWindow* showEmulatorFailure(QWidget* owner, const EmulatorFailure& failure);

// Told of every end of an emulator that startEmulator started: how it ended, and the window that
// shows it when it failed (null for a clean end, or with no failure owner).
using RunEndHandler = std::function<void(const EmulatorFailure&, EmulatorFailureWindow*)>;

} // namespace forms
