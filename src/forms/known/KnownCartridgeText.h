// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/known/KnownCartridge.h"

#include <QString>

#include <string>

namespace forms {

// How a cartridge's chips are wired, in the player's language.
QString cartridgeLayoutText(core::CartridgeLayout layout);
// A known game's tooltip in the list: its file name, then what the list of known cartridges
// says of it beyond its title and year (publisher, serial, how its chips are wired).
QString knownCartridgeTip(const core::KnownCartridge& known, const QString& fileName);
// What the window's sentences call a game of a folder whose known cartridges are known: its
// title where known, else its file name (the file system's bytes) without the extension.
QString gameName(const core::KnownCartridges& known, const std::string& fileName);

} // namespace forms
