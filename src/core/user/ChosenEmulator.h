// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/user/UserFile.h"

#include <optional>
#include <string>

namespace core {

// The emulator the player chose in the window, kept per user and used in every folder. The file
// "emulator" in the per-user folder holds its full path as its one record, or no record.
class ChosenEmulator
{
public:
    explicit ChosenEmulator(const std::string& userFolder);

    // Reads the choice kept before; none when there is none (or the file is set aside).
    void load();
    const std::optional<std::string>& program() const { return program_; }
    // The program to use from now on; none forgets the choice (an empty path is none too).
    void choose(const std::optional<std::string>& program);
    // Writes the choice when it changed since it was read or last saved. Throws IoError when the
    // per-user folder cannot be written; the choice stays, and the next save tries again.
    void save();

private:
    UserFile file_;
    std::optional<std::string> program_;
    bool changed_ = false;
};

} // namespace core
