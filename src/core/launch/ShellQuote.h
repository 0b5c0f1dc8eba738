// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace core {

// The word as a POSIX shell reads it back unchanged: left bare when it holds only characters no
// shell treats specially, otherwise in single quotes, a quote inside written as '\''.
std::string shellQuote(const std::string& word);

// Program and arguments as one command a user can paste into a shell.
std::string shellCommandLine(const std::string& program, const std::vector<std::string>& arguments);

} // namespace core
