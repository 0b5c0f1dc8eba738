// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/known/SoftwareListReader.h"

#include "core/known/SlotLayout.h"

#include <QCoreApplication>
#include <QFile>
#include <QXmlStreamReader>

#include <optional>

namespace forms {
namespace {

// The list's numbers: decimal, or hexadecimal after "0x".
std::optional<std::uint64_t> number(QStringView text)
{
    // The conversion clears ok for empty text, stray characters and overflow, so a missing
    // attribute gives nothing rather than zero. "0x4000" loses its first two characters and gives
    // 16384, as "16384" does.
    bool ok = false;
    const std::uint64_t value = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)
                                    ? text.mid(2).toULongLong(&ok, 16)
                                    : text.toULongLong(&ok, 10);
    return ok ? std::optional<std::uint64_t>(value) : std::nullopt;
}

// Gives nothing for a piece that cannot be used, which makes part() mark the whole entry unusable.
std::optional<core::SoftwarePiece> piece(const QXmlStreamAttributes& rom)
{
    const std::optional<std::uint64_t> size = number(rom.value(QLatin1String("size")));
    bool crcOk = false;
    // Read as hexadecimal without needing a prefix; more than 32 bits, such as "100000000", clears
    // crcOk.
    const std::uint32_t crc = rom.value(QLatin1String("crc")).toUInt(&crcOk, 16);
    // Lower case, so that the same hash spelled in capitals gives the same text. Its 160 bits take
    // 40 hexadecimal digits, the length asked for below.
    const QString sha1 = rom.value(QLatin1String("sha1")).toString().toLower();
    const QStringView offsetText = rom.value(QLatin1String("offset"));
    // A missing offset means the start of the image, but one that is there and is no number
    // refuses the piece.
    const std::optional<std::uint64_t> offset =
        offsetText.isEmpty() ? std::optional<std::uint64_t>(0) : number(offsetText);
    // A piece loaded in another way than plainly at its offset makes no one file.
    if (!size || !crcOk || sha1.size() != 40 || !offset ||
        !rom.value(QLatin1String("loadflag")).isEmpty())
        return std::nullopt;
    return core::SoftwarePiece{*offset, *size, crc, sha1.toStdString()};
}

// Walks the XML once, forward only. Each handler starts with the reader on an element's start and
// must leave it at that element's end, by readElementText(), skipCurrentElement() or its own loop;
// otherwise the loop that called it loses its level. The result is moved out at the end, so one
// object serves one run.
class ListReading
{
public:
    // The reader keeps only a pointer, so the device must outlive this object.
    explicit ListReading(QIODevice& device) : xml_(&device) {}

    SoftwareListRead run()
    {
        // An empty file, or one broken before its root, is refused here too, with isList still
        // false.
        if (!xml_.readNextStartElement() || xml_.name() != QLatin1String("softwarelist")) {
            read_.refusal = QCoreApplication::translate("forms::SoftwareListReader",
                                                        "It is not a MAME software list.");
            return std::move(read_);
        }
        read_.isList = true;
        const QStringView name = xml_.attributes().value(QLatin1String("name"));
        // Another list's name is only reported; its entries are read all the same.
        if (name != QLatin1String("a5200"))
            tell(QStringLiteral("it is the list of \"%1\", not of a5200").arg(name));
        while (xml_.readNextStartElement()) {
            if (xml_.name() == QLatin1String("software"))
                software();
            else
                xml_.skipCurrentElement();
        }
        // The loop above ends at the root's end and at an error alike; only hasError() tells them
        // apart.
        if (xml_.hasError())
            tell(QStringLiteral("it is damaged at line %1 (%2): read as far as that")
                     .arg(xml_.lineNumber())
                     .arg(xml_.errorString()),
                 true);
        // One sentence for all such entries: slots "x", "y", "x" are told as 3 entries with "x" as
        // the example.
        if (unknownSlots_ > 0)
            tell(QStringLiteral("%1 of its entries name a cartridge slot this program does not "
                                "know (\"%2\"): taken as one chip")
                     .arg(unknownSlots_)
                     .arg(firstUnknownSlot_));
        return std::move(read_);
    }

private:
    // The damage first: it is what the player can mend.
    void tell(const QString& what, bool first = false)
    {
        if (read_.problem.isEmpty())
            read_.problem = what;
        else if (first)
            read_.problem = what + QStringLiteral("; ") + read_.problem;
        else
            read_.problem += QStringLiteral("; ") + what;
    }

    void software()
    {
        core::KnownCartridge cartridge;
        cartridge.shortName =
            xml_.attributes().value(QLatin1String("name")).toString().toStdString();
        std::vector<core::SoftwarePiece> pieces;
        // One unusable piece drops the entry, rather than leaving an image with a hole in it.
        bool usable = true;
        bool romsSeen = false;
        QString slot;
        while (xml_.readNextStartElement()) {
            const QStringView element = xml_.name();
            if (element == QLatin1String("description")) {
                // readElementText() also moves past the end tag, so no skip follows. A child
                // element inside would be an error to the reader and end the whole reading.
                cartridge.title = xml_.readElementText().toStdString();
            } else if (element == QLatin1String("year")) {
                cartridge.year = xml_.readElementText().toStdString();
            } else if (element == QLatin1String("publisher")) {
                cartridge.publisher = xml_.readElementText().toStdString();
            } else if (element == QLatin1String("info")) {
                // The attributes are read before the skip, which moves the reader off this
                // element.
                if (xml_.attributes().value(QLatin1String("name")) == QLatin1String("serial"))
                    cartridge.serial =
                        xml_.attributes().value(QLatin1String("value")).toString().toStdString();
                xml_.skipCurrentElement();
            } else if (element == QLatin1String("part") && !romsSeen) {
                // Parts are entered until one has a "rom" data area. A slot named by an earlier
                // part without one stays in force unless a later part names its own.
                part(slot, pieces, usable, romsSeen);
            } else {
                xml_.skipCurrentElement();
            }
        }
        // An entry cut off by damage is not one.
        if (xml_.hasError() || !usable || cartridge.shortName.empty())
            return;
        // An unknown slot keeps the entry with the layout it was constructed with, and is counted;
        // an entry that names no slot is not counted.
        if (const std::optional<core::CartridgeLayout> layout =
                core::layoutOfSlot(slot.toStdString())) {
            cartridge.layout = *layout;
        } else if (!slot.isEmpty()) {
            // The count before the increment is zero only once, so the first name is kept.
            if (unknownSlots_++ == 0)
                firstUnknownSlot_ = slot;
        }
        // Pieces that make no whole image give nothing, and the entry is left out without a
        // report. Both arguments are moved from, so this must stay their last use.
        if (std::optional<core::SoftwareEntry> entry =
                core::wholeImage(std::move(cartridge), std::move(pieces)))
            read_.list.add(std::move(*entry));
    }

    void part(QString& slot, std::vector<core::SoftwarePiece>& pieces, bool& usable, bool& romsSeen)
    {
        while (xml_.readNextStartElement()) {
            const QStringView element = xml_.name();
            if (element == QLatin1String("feature") &&
                xml_.attributes().value(QLatin1String("name")) == QLatin1String("slot")) {
                // Copied into a string, as the view does not outlast the reader's next steps.
                slot = xml_.attributes().value(QLatin1String("value")).toString();
                xml_.skipCurrentElement();
            } else if (element == QLatin1String("dataarea") &&
                       xml_.attributes().value(QLatin1String("name")) == QLatin1String("rom") &&
                       !romsSeen) {
                // Set before the pieces are read, so even an empty area counts as the one taken,
                // and a second "rom" area in this part is skipped.
                romsSeen = true;
                while (xml_.readNextStartElement()) {
                    if (xml_.name() == QLatin1String("rom")) {
                        if (std::optional<core::SoftwarePiece> read = piece(xml_.attributes()))
                            pieces.push_back(std::move(*read));
                        else
                            usable = false;
                    }
                    // Needed for a <rom> as well: reading its attributes does not move the reader
                    // to its end.
                    xml_.skipCurrentElement();
                }
            } else {
                xml_.skipCurrentElement();
            }
        }
    }

    QXmlStreamReader xml_;
    SoftwareListRead read_;
    int unknownSlots_ = 0;
    QString firstUnknownSlot_;
};

} // namespace

// Reads from where the device stands; it must be open already.
SoftwareListRead readSoftwareList(QIODevice& device)
{
    return ListReading(device).run();
}

SoftwareListRead readSoftwareList(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        SoftwareListRead read;
        // isList stays false, so a caller can tell this from a list that is merely damaged.
        read.refusal = file.errorString();
        return read;
    }
    return readSoftwareList(file);
}

} // namespace forms
