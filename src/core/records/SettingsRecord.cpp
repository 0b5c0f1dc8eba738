// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/records/SettingsRecord.h"

#include "core/files/PathNames.h"
#include "core/records/IntegerConversion.h"
#include "core/records/StoredFileName.h"

namespace core {
namespace {

const char* const kFieldNames[] = {"Mouse", "Frame", "Top"};
std::string OptionValues::*const kNumberTexts[] = {&OptionValues::mouse, &OptionValues::frame,
                                                   &OptionValues::top};

bool inStoredRange(std::int32_t value)
{
    return value >= kSmallestNumber && value <= kLargestNumber;
}

std::uint8_t storedNumber(NumberField field, const std::string& text)
{
    std::int32_t value = 0;
    try {
        value = convertInteger(text);
    } catch (const ConversionError& error) {
        throw RefusedNumber(field, false, error.what());
    }
    if (!inStoredRange(value))
        throw RefusedNumber(field, true,
                            std::string(kFieldNames[std::size_t(field)]) +
                                " must be a number from " + std::to_string(kSmallestNumber) +
                                " to " + std::to_string(kLargestNumber));
    return static_cast<std::uint8_t>(value);
}

} // namespace

RefusedNumber::RefusedNumber(NumberField field, bool outOfRange, const std::string& message)
    : std::runtime_error(message), field_(field), outOfRange_(outOfRange)
{}

std::string& numberText(OptionValues& values, NumberField field)
{
    return values.*kNumberTexts[std::size_t(field)];
}

const std::string& numberText(const OptionValues& values, NumberField field)
{
    return values.*kNumberTexts[std::size_t(field)];
}

bool isStorableNumber(const std::string& text)
{
    try {
        return inStoredRange(convertInteger(text));
    } catch (const ConversionError&) {
        return false;
    }
}

OptionValues applyLoadedRecord(const TConfigRecord& record, const OptionValues& current)
{
    OptionValues values = current;
    for (const SwitchInfo& info : kSwitches)
        if (info.stored && record.*info.stored == 1)
            values.ticked[std::size_t(info.id)] = true;
    values.mouse = std::to_string(record.Mouse);
    values.frame = std::to_string(record.Frame);
    values.top = std::to_string(record.Top);
    return values;
}

TConfigRecord recordForSave(const TConfigRecord& current, const OptionValues& values)
{
    TConfigRecord record = current;
    if (values.controlIndex >= 0 && values.controlIndex < int(kControlKeywords.size()))
        record.Control.assign(kControlKeywords[std::size_t(values.controlIndex)]);
    for (const SwitchInfo& info : kSwitches)
        if (info.stored)
            record.*info.stored = values.ticked[std::size_t(info.id)] ? 1 : 0;
    record.Mouse = storedNumber(NumberField::Mouse, values.mouse);
    record.Frame = storedNumber(NumberField::Frame, values.frame);
    record.Top = storedNumber(NumberField::Top, values.top);
    return record;
}

std::optional<std::string> storableLanguagePath(const std::string& fullPath)
{
    constexpr std::size_t capacity = decltype(TConfigRecord::LanguageFile)::capacity;
    for (const std::string& candidate : {fullPath, splitPath(fullPath).name}) {
        const auto stored = fileNameForRecord(candidate);
        if (stored && stored->size() <= capacity)
            return stored;
    }
    return std::nullopt;
}

std::string languageFilePath(const TConfigRecord& record)
{
    return fileNameFromRecord(record.LanguageFile.text());
}

} // namespace core
