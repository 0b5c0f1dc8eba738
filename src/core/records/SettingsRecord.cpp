#include "core/records/SettingsRecord.h"

#include "core/files/PathNames.h"
#include "core/records/IntegerConversion.h"
#include "core/records/StoredFileName.h"

namespace core {
namespace {

std::uint8_t lowByte(const std::string& text)
{
    return static_cast<std::uint8_t>(static_cast<std::uint32_t>(convertInteger(text)) & 0xFFu);
}

} // namespace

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
    record.Mouse = lowByte(values.mouse);
    record.Frame = lowByte(values.frame);
    record.Top = lowByte(values.top);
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
