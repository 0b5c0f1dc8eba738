// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace core {
struct ProgramEnding;
}

namespace forms {

// One line on standard error when the emulator of romPath ends badly, so that a ROM that makes
// it fail can be told from one that does not start it at all; nothing when it did not fail.
void reportEndingOnStandardError(const std::string& romPath, const core::ProgramEnding& ending);

} // namespace forms
