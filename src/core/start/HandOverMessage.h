// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace core {

// What a second start hands to the running launcher: where it was started and the path it was
// given. Paths go as the system names them (UTF-8 under a UTF-8 locale), byte for byte, so that
// any name a folder can hold arrives as it is.
struct HandOverMessage
{
    std::string workingDirectory; // absolute, never empty
    std::string path;             // absolute; empty when none was given
};

// The first line names the format and its version; the two paths follow, each ended by a NUL
// (which no path can hold, where a newline can).
inline constexpr std::string_view kHandOverMagic = "Quorvelin5200 hand-over ";
inline constexpr int kHandOverVersion = 1;
// Two long paths and the first line fit; anything longer is no launcher talking.
inline constexpr std::size_t kHandOverMaxSize = 16384;
// What the running launcher answers once it has acted on a message.
inline constexpr std::string_view kHandOverAnswer = "ok\n";

std::string encodeHandOver(const HandOverMessage& message);

struct HandOverDecoding
{
    enum class Status
    {
        Complete,
        Incomplete,   // a prefix of a message: wait for more
        Malformed,    // not this format, or a field it refuses
        WrongVersion, // this format from another version of the program
        TooLong,
    };
    Status status = Status::Incomplete;
    HandOverMessage message; // when Complete
};

// Reads what has arrived so far.
HandOverDecoding decodeHandOver(std::string_view data);

} // namespace core
