// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace forms {

// The SHA-256 of the file at path (as core names files), in lower-case hexadecimal: what a
// trusted program is known by besides its path. Empty when the file cannot be read whole.
std::string fileSha256(const std::string& path);

} // namespace forms
