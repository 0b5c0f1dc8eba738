// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#ifdef _WIN32

#include <QtGlobal>

#include <string>

namespace forms {

// Windows' named pipes share one namespace for every user of the machine, so another user's
// program could listen under this user's pipe name first. True when the program serving the
// connected pipe runs as the same user as this one; that program may then bring its window to
// the front, which Windows allows only where the program in front lets it.
bool servedByThisUser(qintptr pipeHandle);

// The Windows session this program runs in ("session-1"): what a display is on X11, one desktop
// a user sees.
std::string thisSessionName();

} // namespace forms

#endif
