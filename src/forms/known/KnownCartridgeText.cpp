// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/known/KnownCartridgeText.h"

#include "forms/platform/SystemText.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

namespace forms {

// Builds the texts shown for a cartridge from its record. Phrases share the translation context
// "forms::KnownCartridgeText"; strings of the record are read as UTF-8, while a file name's bytes
// go through fromSystemText.
QString cartridgeLayoutText(core::CartridgeLayout layout)
{
    switch (layout) {
    // Leaves the switch for the return at the end, which also answers for a value outside the
    // enumerators.
    case core::CartridgeLayout::OneChip:
        break;
    case core::CartridgeLayout::TwoChips:
        return QCoreApplication::translate("forms::KnownCartridgeText", "Cartridge of two chips");
    case core::CartridgeLayout::BountyBob:
        return QCoreApplication::translate("forms::KnownCartridgeText",
                                           "Bounty Bob Strikes Back cartridge");
    }
    return QCoreApplication::translate("forms::KnownCartridgeText", "Cartridge of one chip");
}

QString knownCartridgeTip(const core::KnownCartridge& known, const QString& fileName)
{
    QStringList lines{fileName};
    if (!known.publisher.empty())
        lines << QString::fromStdString(known.publisher);
    if (!known.serial.empty())
        lines << QCoreApplication::translate("forms::KnownCartridgeText", "Serial %1")
                     .arg(QString::fromStdString(known.serial));
    lines << cartridgeLayoutText(known.layout);
    return lines.join(QLatin1Char('\n'));
}

QString gameName(const core::KnownCartridges& known, const std::string& fileName)
{
    const auto found = known.find(fileName);
    // A record with an empty title counts as no record, so the file name is used instead.
    if (found != known.end() && !found->second.title.empty())
        return QString::fromStdString(found->second.title);
    // Only the last suffix is cut: "Game.v2.bin" gives "Game.v2".
    return QFileInfo(fromSystemText(fileName)).completeBaseName();
}

} // namespace forms
