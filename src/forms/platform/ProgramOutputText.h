// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string_view>

namespace forms {

// What another program wrote, as bytes, for the screen. On Windows a console program writes in
// a code page of its own choosing: each line that is valid UTF-8 is read as UTF-8, any other
// line in the system's ANSI code page, where a program's own texts are. Elsewhere, as the
// locale's encoding (fromSystemText).
QString fromProgramOutput(std::string_view bytes);

} // namespace forms
