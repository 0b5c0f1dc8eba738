// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/MessageInserts.h"

namespace core {
namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::string fillMessageInserts(std::string_view message, std::string_view subject)
{
    std::string filled;
    filled.reserve(message.size() + subject.size());
    std::size_t pos = 0;
    while (pos < message.size()) {
        const char c = message[pos];
        // %0 ends a line of the message table, it is no insert; %% is a percent sign, kept whole
        // so that its second % starts nothing.
        if (c != '%' || pos + 1 == message.size() || !isDigit(message[pos + 1]) ||
            message[pos + 1] == '0') {
            const std::size_t length = c == '%' && pos + 1 < message.size() ? 2 : 1;
            filled.append(message.substr(pos, length));
            pos += length;
            continue;
        }
        std::size_t end = pos + 2;
        if (end < message.size() && isDigit(message[end]))
            ++end;
        // A printf-like format for the insert: "%1!s!".
        if (end < message.size() && message[end] == '!') {
            const std::size_t close = message.find('!', end + 1);
            if (close != std::string_view::npos)
                end = close + 1;
        }
        filled.append(subject);
        pos = end;
    }
    return filled;
}

} // namespace core
