// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace core {

// A Windows system message as FormatMessage gives it without its arguments: each insert (%1 to
// %99, with or without a !format! after it) is replaced by subject, so that "Bad EXE format for
// %1." names the file. Anything else is kept as it is.
std::string fillMessageInserts(std::string_view message, std::string_view subject);

} // namespace core
