// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/known/SoftwareList.h"

#include <QString>

class QIODevice;

namespace forms {

// What reading a list of known cartridges (MAME's software list, "a5200.xml") gave.
struct SoftwareListRead
{
    core::SoftwareList list;
    // The file is a software list at all (its root is <softwarelist>), even if damaged further on.
    bool isList = false;
    // Why the file cannot be used, for the player: it cannot be opened, or is no software list.
    QString refusal;
    // What is wrong with a list that was read as far as it is well formed, or whose entries this
    // program does not all understand (another MAME version's): one line, empty when nothing is.
    QString problem;
};

// Reads the list with QXmlStreamReader: each <software> whose <dataarea name="rom"> pieces have
// sizes, CRC-32s and SHA-1s becomes an entry; the rest is skipped. A damaged file keeps the
// entries read before the damage.
SoftwareListRead readSoftwareList(QIODevice& device);
SoftwareListRead readSoftwareList(const QString& path);

} // namespace forms
