// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace forms {

enum class TrustAnswer
{
    RunIt,    // trust the folder's own program and run it
    UseOther, // pass the folder's program over: run the other one
    Cancel,   // run nothing
};

// Asks whether the ROM folder's own program may run, naming it (full path, size, time modified),
// before anything runs: "Run it", "Use <other>" where other is given (its path shortened in the
// middle where it is long, so that the verb and the file's name show), and Cancel, which Return
// and Escape press. Closing the box is Cancel too. changed: the file was trusted with other
// contents, which the box says.
TrustAnswer askToTrust(const std::string& program, const std::optional<std::string>& other,
                       bool changed = false);

} // namespace forms
