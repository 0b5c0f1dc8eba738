// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/user/WindowPlace.h"

#include "core/records/HexDigit.h"

namespace core {
namespace {

std::string toHex(const std::string& bytes)
{
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        hex += "0123456789abcdef"[byte >> 4];
        hex += "0123456789abcdef"[byte & 0xf];
    }
    return hex;
}

std::optional<std::string> fromHex(const std::string& hex)
{
    if (hex.empty() || hex.size() % 2 != 0)
        return std::nullopt;
    std::string bytes;
    bytes.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = hexDigitValue(hex[i]);
        const int low = hexDigitValue(hex[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes += char(high * 16 + low);
    }
    return bytes;
}

} // namespace

WindowPlace::WindowPlace(const std::string& userFolder) : file_(userFolder, "window", 1) {}

void WindowPlace::load()
{
    std::optional<std::string> read;
    const bool whole = file_.read([&](StoreRecord& record) {
        if (read || record.size() != 1)
            return false;
        read = fromHex(record[0]);
        return read.has_value();
    });
    bytes_ = whole ? std::move(read) : std::nullopt;
    changed_ = false;
}

void WindowPlace::remember(const std::string& bytes)
{
    if (bytes.empty())
        return; // nothing to restore from
    changed_ = changed_ || bytes_ != bytes;
    bytes_ = bytes;
}

void WindowPlace::save()
{
    if (!changed_ || !bytes_)
        return;
    file_.write({{toHex(*bytes_)}});
    changed_ = false;
}

} // namespace core
