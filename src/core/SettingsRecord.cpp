#include "core/SettingsRecord.h"

#include "core/IntegerConversion.h"

namespace core {
namespace {

constexpr std::array<std::uint8_t TConfigRecord::*, kStoredSwitches.size()> kSwitchFields{
    &TConfigRecord::Pengo, &TConfigRecord::BountBob, &TConfigRecord::NoSound,
    &TConfigRecord::Limit, &TConfigRecord::NoStick,  &TConfigRecord::Modex};

std::uint8_t lowByte(const std::string& text)
{
    return static_cast<std::uint8_t>(static_cast<std::uint32_t>(convertInteger(text)) & 0xFFu);
}

} // namespace

std::uint8_t& storedSwitchByte(TConfigRecord& record, std::size_t i)
{
    return record.*kSwitchFields.at(i);
}

std::uint8_t storedSwitchByte(const TConfigRecord& record, std::size_t i)
{
    return record.*kSwitchFields.at(i);
}

OptionValues applyLoadedRecord(const TConfigRecord& record, const OptionValues& current)
{
    OptionValues values = current;
    for (std::size_t i = 0; i < values.ticked.size(); ++i)
        if (storedSwitchByte(record, i) == 1)
            values.ticked[i] = true;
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
    for (std::size_t i = 0; i < values.ticked.size(); ++i)
        storedSwitchByte(record, i) = values.ticked[i] ? 1 : 0;
    record.Mouse = lowByte(values.mouse);
    record.Frame = lowByte(values.frame);
    record.Top = lowByte(values.top);
    return record;
}

std::optional<std::string> storableLanguagePath(const std::string& fullPath)
{
    constexpr std::size_t capacity = decltype(TConfigRecord::LanguageFile)::capacity;
    if (fullPath.size() <= capacity)
        return fullPath;
#ifdef _WIN32
    const std::size_t slash = fullPath.find_last_of("/\\");
#else
    // A backslash is an ordinary character of a POSIX file name.
    const std::size_t slash = fullPath.find_last_of('/');
#endif
    const std::string name = slash == std::string::npos ? fullPath : fullPath.substr(slash + 1);
    if (name.size() <= capacity)
        return name;
    return std::nullopt;
}

} // namespace core
