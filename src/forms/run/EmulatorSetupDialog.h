// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/launch/EmulatorKind.h"

#include <QString>

#include <optional>

class QWidget;

namespace forms {

// Shows the emulator program picked and the kind of command line it takes, which the player can
// change, and for a command of the player's own its arguments: a template checked before it is
// kept (a reason under it says why one cannot be used, and OK waits). The kind shown first is
// proposed's. Returns what the player kept, or nothing when cancelled.
std::optional<core::EmulatorSetup> askEmulatorSetup(QWidget* parent,
                                                    const core::EmulatorSetup& proposed);

// The kind's name as a window shows it: the emulator's own, or for the own kind "A command of
// your own" in the player's language.
QString emulatorKindText(core::EmulatorKind kind);

} // namespace forms
