// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/user/UserFile.h"

#include <optional>
#include <string>

namespace core {

// The main window's size and place as the window system layer describes them (bytes that only
// it reads), kept per user. The file "window" in the per-user folder holds them as one record of
// hexadecimal digits.
class WindowPlace
{
public:
    explicit WindowPlace(const std::string& userFolder);

    // Reads the place kept before; none when there is none (or the file is set aside).
    void load();
    const std::string& path() const { return file_.path(); }
    const std::optional<std::string>& bytes() const { return bytes_; }
    void remember(const std::string& bytes);
    // Writes the place when it changed since it was read or last saved. Throws IoError when the
    // per-user folder cannot be written.
    void save();

private:
    UserFile file_;
    std::optional<std::string> bytes_;
    bool changed_ = false;
};

} // namespace core
