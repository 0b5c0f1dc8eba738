// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/launch/EmulatorKind.h"
#include "core/user/UserFile.h"

#include <optional>
#include <string>

namespace core {

// The emulator the player chose in the window, kept per user and used in every folder. The file
// "emulator" in the per-user folder holds it as its one record, or no record: the program's full
// path, its kind's keyword (EmulatorKind.h) and the arguments. A version 1 file holds the path
// alone, which is the original kind: the kind every choice had before there were others. A
// keyword no kind has (a newer launcher's kind) is read as the original kind and reported, not
// set aside, so that the choice keeps its program.
class ChosenEmulator
{
public:
    explicit ChosenEmulator(const std::string& userFolder);

    // Reads the choice kept before; none when there is none (or the file is set aside).
    void load();
    const std::optional<EmulatorSetup>& setup() const { return setup_; }
    // The chosen setup's program, for what needs only the path.
    std::optional<std::string> program() const;
    // The emulator to use from now on; none forgets the choice (an empty program is none too).
    void choose(const std::optional<EmulatorSetup>& setup);
    // Writes the choice when it changed since it was read or last saved. Throws IoError when the
    // per-user folder cannot be written; the choice stays, and the next save tries again.
    void save();

private:
    UserFile file_;
    std::optional<EmulatorSetup> setup_;
    bool changed_ = false;
};

} // namespace core
