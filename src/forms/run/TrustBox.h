// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace forms {

enum class TrustAnswer
{
    RunIt,    // trust the folder's own program and run it
    UseOther, // run the other program this once
    Cancel,   // run nothing
};

// Asks whether the ROM folder's own program may run, naming it (full path, size, time modified),
// before anything runs: "Run it", "Use <other>" where other is given, and Cancel, which Return
// and Escape press. Closing the box is Cancel too.
TrustAnswer askToTrust(const std::string& program, const std::optional<std::string>& other);

} // namespace forms
