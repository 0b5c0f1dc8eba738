// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/start/HandOverMessage.h"

#include <algorithm>
#include <charconv>

namespace core {

// Turns a hand-over message into bytes for the channel and reads it back from whatever part has
// arrived. Encoding writes the magic, the version, a newline and two NUL-ended fields; decoding
// checks them in that same order. No state is kept between calls, so the caller passes everything
// received so far each time, from the first byte.
std::string encodeHandOver(const HandOverMessage& message)
{
    std::string data(kHandOverMagic);
    data += std::to_string(kHandOverVersion);
    data += '\n';
    data += message.workingDirectory;
    data += '\0';
    data += message.path;
    data += '\0';
    return data;
}

namespace {

using Status = HandOverDecoding::Status;

// A field ends at its NUL; nothing when the NUL has not arrived yet.
bool takeField(std::string_view& rest, std::string& field)
{
    const std::size_t end = rest.find('\0');
    if (end == std::string_view::npos)
        return false;
    field.assign(rest.substr(0, end));
    rest.remove_prefix(end + 1);
    return true;
}

} // namespace

HandOverDecoding decodeHandOver(std::string_view data)
{
    if (data.size() > kHandOverMaxSize)
        return {Status::TooLong, {}};
    const std::string_view magic = data.substr(0, kHandOverMagic.size());
    // Compares just the bytes that have come: "Quor" matches and is found incomplete below, while
    // "Quox" is refused at once instead of waiting for more.
    if (kHandOverMagic.compare(0, magic.size(), magic) != 0)
        return {Status::Malformed, {}};
    if (magic.size() < kHandOverMagic.size())
        return {Status::Incomplete, {}};
    std::string_view rest = data.substr(kHandOverMagic.size());
    const std::size_t lineEnd = rest.find('\n');
    const std::string_view version = rest.substr(0, lineEnd);
    // Digits only: "1x" or " 1" is no version of ours.
    const bool digits =
        std::all_of(version.begin(), version.end(), [](char c) { return c >= '0' && c <= '9'; });
    // At most nine digits, so the number fits an int (999999999 is below 2147483647). Checked
    // before the newline is looked for, so a wrong version is refused without waiting for the line
    // to end.
    if (!digits || version.size() > 9)
        return {Status::Malformed, {}};
    if (lineEnd == std::string_view::npos)
        return {Status::Incomplete, {}};
    // An empty version is wrong only once the newline has come; before that its digits may still
    // follow.
    if (version.empty())
        return {Status::Malformed, {}};
    int number = 0;
    std::from_chars(version.data(), version.data() + version.size(), number);
    if (number != kHandOverVersion)
        return {Status::WrongVersion, {}};
    rest.remove_prefix(lineEnd + 1);
    HandOverDecoding result;
    if (!takeField(rest, result.message.workingDirectory) || !takeField(rest, result.message.path))
        return {Status::Incomplete, {}};
    // Bytes after the second NUL are refused, so one buffer holds exactly one message. The path
    // may be empty here, the working directory may not.
    if (!rest.empty() || result.message.workingDirectory.empty())
        return {Status::Malformed, {}};
    result.status = Status::Complete;
    return result;
}

} // namespace core
