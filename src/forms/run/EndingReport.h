// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/run/EmulatorFailure.h"

#include <string>

namespace core {
struct ProgramEnding;
}

namespace forms {

// One line on standard error when the emulator of romPath ends badly, so that a ROM that makes
// it fail can be told from one that does not start it at all; nothing when it did not fail.
void reportEndingOnStandardError(const std::string& romPath, const core::ProgramEnding& ending);

// The emulator of romPath has ended, having written errorTail last: the line on standard error
// for a bad ending, and onEnding (when there is one) told of any.
void tellEnding(const std::string& romPath, const core::ProgramEnding& ending,
                const std::string& errorTail, const EndingHandler& onEnding);

} // namespace forms
