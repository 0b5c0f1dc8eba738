// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/launch/EmulatorCommand.h"

#include "core/launch/CartridgeType.h"
#include "core/launch/EmulatorOptions.h"
#include "core/launch/OwnCommand.h"
#include "core/records/IntegerConversion.h"

#include <iterator>

namespace core {
namespace {

constexpr const char* kNumberNames[] = {"Mouse", "Frame", "Top"};

void addWords(std::vector<std::string>& arguments, const std::array<const char*, 2>& words)
{
    for (const char* word : words)
        if (word)
            arguments.emplace_back(word);
}

// The value a checked number passes, or LaunchRefused naming the kind's range.
std::string checkedNumber(const NumberEquivalent& equivalent, NumberField field,
                          const std::string& text, EmulatorKind kind)
{
    try {
        const std::int32_t value = convertInteger(text);
        if (value >= equivalent.smallest && value <= equivalent.largest)
            return std::to_string(value);
    } catch (const ConversionError&) {
    }
    LaunchRefused refused(LaunchRefused::Reason::NumberOutOfRange, kind,
                          std::string(kNumberNames[std::size_t(field)]) +
                              " must be a number from " + std::to_string(equivalent.smallest) +
                              " to " + std::to_string(equivalent.largest) + " for " +
                              kindName(kind));
    refused.field = field;
    refused.smallest = equivalent.smallest;
    refused.largest = equivalent.largest;
    throw refused;
}

void addNumber(std::vector<std::string>& options, const NumberEquivalent& equivalent,
               NumberField field, const std::string& text, EmulatorKind kind)
{
    // An empty edit leaves its option out; the original takes anything else as typed, blanks
    // included.
    if (!equivalent.exists || text.empty())
        return;
    const std::string value =
        equivalent.checked ? checkedNumber(equivalent, field, text, kind) : text;
    const std::string word = equivalent.word;
    if (!word.empty() && word.back() == '=') {
        options.push_back(word + value);
    } else {
        options.push_back(word);
        options.push_back(value);
    }
}

// The type's number for a kind that is told it: from the list's layout for a known ROM, else from
// the ROM's size.
std::string cartridgeType(const LaunchRequest& request, const CartridgeFacts& cartridge,
                          EmulatorKind kind)
{
    if (!cartridge.size)
        throw LaunchRefused(LaunchRefused::Reason::CartridgeUnread, kind,
                            "the size of " + request.romPath + " cannot be read");
    if (cartridge.listed) {
        if (const auto type = cartridgeTypeForLayout(*cartridge.listed, *cartridge.size))
            return std::to_string(*type);
        LaunchRefused refused(LaunchRefused::Reason::ListedSize, kind,
                              request.romPath + " is " + std::to_string(*cartridge.size) +
                                  " bytes, which does not fit the cartridge type the list of "
                                  "known cartridges gives it");
        refused.romSize = *cartridge.size;
        throw refused;
    }
    if (const auto type = cartridgeTypeForSize(*cartridge.size, cartridge.twoChips))
        return std::to_string(*type);
    LaunchRefused refused(LaunchRefused::Reason::CartridgeSize, kind,
                          request.romPath + " is " + std::to_string(*cartridge.size) +
                              " bytes, the size of no 5200 cartridge " + kindName(kind) +
                              " starts (4, 8, 16, 32 or 40 KiB)");
    refused.romSize = *cartridge.size;
    throw refused;
}

} // namespace

LaunchRefused::LaunchRefused(Reason reason, EmulatorKind kind, const std::string& message)
    : std::runtime_error(message), reason(reason), kind(kind)
{}

int controlIndexOf(const std::string& keyword)
{
    for (std::size_t i = 0; i < kControlKeywords.size(); ++i)
        if (keyword == kControlKeywords[i])
            return int(i);
    return -1;
}

EmulatorCommand buildEmulatorCommand(const LaunchRequest& request)
{
    return buildEmulatorCommand(request, EmulatorSetup{});
}

EmulatorCommand buildEmulatorCommand(const LaunchRequest& request, const EmulatorSetup& setup,
                                     const CartridgeFacts& cartridge)
{
    const KindOptions& kind = kindOptions(setup.kind);
    EmulatorCommand command{kEmulatorProgram, request.romPath, {}, {}, true};
    if (setup.kind == EmulatorKind::Own) {
        try {
            command.leading = ownCommandArguments(setup.arguments, request.romPath);
        } catch (const std::invalid_argument& fault) {
            throw LaunchRefused(LaunchRefused::Reason::OwnCommand, setup.kind, fault.what());
        }
        command.passesRom = false;
        return command;
    }
    addWords(command.leading, kind.leading);
    if (kind.cartridge) {
        // No ROM selected: the console starts without a cartridge, rather than on an empty name.
        command.passesRom = !request.romPath.empty();
        if (command.passesRom) {
            command.leading.emplace_back(kind.cartridge);
            if (kind.cartridgeType) {
                command.options.emplace_back(kind.cartridgeType);
                command.options.push_back(cartridgeType(request, cartridge, setup.kind));
            }
        }
    }
    // The most there can be: a device, every switch and the three numbers, two words each.
    command.options.reserve(command.options.size() + 2 * (1 + std::size(kSwitches) + 3));
    if (request.controlIndex >= 0 && request.controlIndex < int(kind.devices.size()))
        addWords(command.options, kind.devices[std::size_t(request.controlIndex)].words);
    for (const SwitchInfo& info : kSwitches)
        if (request.switches[std::size_t(info.id)])
            addWords(command.options, kind.switches[std::size_t(info.id)].words);
    addNumber(command.options, kind.numbers[0], NumberField::Mouse, request.mouse, setup.kind);
    addNumber(command.options, kind.numbers[1], NumberField::Frame, request.frame, setup.kind);
    addNumber(command.options, kind.numbers[2], NumberField::Top, request.top, setup.kind);
    return command;
}

std::string EmulatorCommand::displayLine() const
{
    std::string line = program + " \"" + romPath + "\"";
    for (const std::string& option : options)
        line += " " + option;
    return line;
}

std::vector<std::string> EmulatorCommand::arguments() const
{
    std::vector<std::string> args;
    args.reserve(leading.size() + 1 + options.size());
    args.insert(args.end(), leading.begin(), leading.end());
    if (passesRom)
        args.push_back(romPath);
    args.insert(args.end(), options.begin(), options.end());
    return args;
}

} // namespace core
