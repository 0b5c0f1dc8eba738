// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

class QWidget;

namespace forms {

// Asks for the emulator program in a file dialog of parent's, opened at the current choice's
// folder (else the home folder). Only programs are offered: on Windows by their extensions,
// elsewhere files that may be run. Returns the path as core names files, or nothing when the
// dialog is cancelled.
std::optional<std::string> chooseEmulatorProgram(QWidget* parent,
                                                 const std::optional<std::string>& current);

} // namespace forms
