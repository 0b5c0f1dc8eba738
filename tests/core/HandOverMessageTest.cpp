// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/start/HandOverMessage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using core::HandOverMessage;
using Status = core::HandOverDecoding::Status;

using namespace std::string_literals;

TEST(HandOverMessage, RoundTrips)
{
    const HandOverMessage messages[] = {
        {"/home/ana", ""},
        {"/home/ana", "/home/ana/roms/Game.A52"},
        // Any byte but NUL can be in a name: newlines, the magic's own text, invalid UTF-8.
        {"/tmp/a\nb", "/tmp/Quorvelin5200 hand-over 1\n\xe9\xff.bin"},
        {"/", std::string(8000, 'x')},
    };
    for (const HandOverMessage& message : messages) {
        SCOPED_TRACE(message.path);
        const core::HandOverDecoding decoded = core::decodeHandOver(core::encodeHandOver(message));
        ASSERT_EQ(decoded.status, Status::Complete);
        EXPECT_EQ(decoded.message.workingDirectory, message.workingDirectory);
        EXPECT_EQ(decoded.message.path, message.path);
    }
}

// Data arrives in pieces: every prefix of a message waits for more, and only the whole is read.
TEST(HandOverMessage, EveryPrefixIsIncomplete)
{
    const std::string whole = core::encodeHandOver({"/home/ana", "/roms/a.bin"});
    for (std::size_t size = 0; size < whole.size(); ++size) {
        SCOPED_TRACE(size);
        EXPECT_EQ(core::decodeHandOver(std::string_view(whole).substr(0, size)).status,
                  Status::Incomplete);
    }
}

TEST(HandOverMessage, RefusesWhatIsNotAMessageOfThisVersion)
{
    const std::string magic(core::kHandOverMagic);
    struct
    {
        const char* what;
        std::string data;
        Status status;
    } const cases[] = {
        {"another program", "GET / HTTP/1.1\r\n", Status::Malformed},
        {"magic in other letters", "quorvelin5200 hand-over 1\n/\0\0"s, Status::Malformed},
        {"no version", magic + "\n/\0\0"s, Status::Malformed},
        {"a version with a letter", magic + "1a\n/\0\0"s, Status::Malformed},
        {"a version with a blank", magic + " 1\n/\0\0"s, Status::Malformed},
        {"a version too long to be one", magic + "1234567890", Status::Malformed},
        {"a later version", magic + "2\n/\0\0"s, Status::WrongVersion},
        {"an earlier version", magic + "0\n/\0\0"s, Status::WrongVersion},
        {"no working directory", magic + "1\n\0/a.bin\0"s, Status::Malformed},
        {"bytes after the end", magic + "1\n/\0\0x"s, Status::Malformed},
        {"a third field", magic + "1\n/\0/a.bin\0/b.bin\0"s, Status::Malformed},
        {"too long", magic + "1\n/\0"s + std::string(core::kHandOverMaxSize, 'x') + '\0',
         Status::TooLong},
        {"too long and unfinished", magic + "1\n/\0"s + std::string(core::kHandOverMaxSize, 'x'),
         Status::TooLong},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(core::decodeHandOver(c.data).status, c.status);
    }
}

// The limit leaves room for two paths as long as any system names them.
TEST(HandOverMessage, TwoLongPathsFit)
{
    const std::string data =
        core::encodeHandOver({"/" + std::string(4095, 'd'), "/" + std::string(4095, 'p')});
    EXPECT_LE(data.size(), core::kHandOverMaxSize);
    EXPECT_EQ(core::decodeHandOver(data).status, Status::Complete);
}

} // namespace
