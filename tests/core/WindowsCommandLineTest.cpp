// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/launch/WindowsCommandLine.h"

#include "HostileArguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using core::batchCommandLine;
using core::quoteWindowsArgument;
using core::UnsafeArgument;
using core::windowsCommandLine;

// How CommandLineToArgvW and the C runtime split the arguments after the program name: blanks
// and tabs separate outside quotes; 2n backslashes before a quote give n and the quote toggles
// quoting, 2n+1 give n and a literal quote; other backslashes are plain.
std::vector<std::string> splitLikeWindows(const std::string& line)
{
    std::vector<std::string> args;
    std::size_t i = 0;
    while (true) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        if (i == line.size())
            return args;
        std::string arg;
        bool quoted = false;
        while (i < line.size() && (quoted || (line[i] != ' ' && line[i] != '\t'))) {
            std::size_t backslashes = 0;
            while (i < line.size() && line[i] == '\\') {
                ++backslashes;
                ++i;
            }
            if (i < line.size() && line[i] == '"') {
                arg.append(backslashes / 2, '\\');
                if (backslashes % 2 == 1)
                    arg += '"';
                else
                    quoted = !quoted;
                ++i;
            } else {
                arg.append(backslashes, '\\');
                if (i < line.size() && (quoted || (line[i] != ' ' && line[i] != '\t')))
                    arg += line[i++];
            }
        }
        args.push_back(arg);
    }
}

TEST(WindowsCommandLine, EveryArgumentIsReadBackExactly)
{
    const std::string line =
        windowsCommandLine("C:\\emu\\5200.exe", testsupport::kHostileArguments);
    const std::string program = "\"C:\\emu\\5200.exe\" ";
    ASSERT_EQ(line.compare(0, program.size(), program), 0) << line;
    EXPECT_EQ(splitLikeWindows(line.substr(program.size())), testsupport::kHostileArguments)
        << line;
}

TEST(WindowsCommandLine, EachArgumentOnItsOwnIsReadBackExactly)
{
    for (const std::string& argument : testsupport::kHostileArguments)
        EXPECT_EQ(splitLikeWindows(quoteWindowsArgument(argument)),
                  std::vector<std::string>{argument})
            << quoteWindowsArgument(argument);
}

TEST(WindowsCommandLine, QuotesOnlyWhatNeedsIt)
{
    const struct
    {
        std::string argument;
        std::string written;
    } cases[] = {
        {"-pengo", "-pengo"},
        {"C:\\ROMS\\game.bin", "C:\\ROMS\\game.bin"}, // backslashes not before a quote stay
        {"", "\"\""},
        {"a b", "\"a b\""},
        {"a\\ b\\", "\"a\\ b\\\\\""}, // the trailing one is doubled, the inner one is not
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"x\\\"", "\"x\\\\\\\"\""}, // one backslash before a quote becomes three
        {"50%&|^", "50%&|^"},       // nothing special to the program's own reader
    };
    for (const auto& c : cases)
        EXPECT_EQ(quoteWindowsArgument(c.argument), c.written) << c.argument;
}

TEST(WindowsCommandLine, ANulOrAQuotedProgramIsRefused)
{
    EXPECT_THROW(quoteWindowsArgument(std::string("a\0b", 3)), UnsafeArgument);
    EXPECT_THROW(windowsCommandLine("C:\\a\"b.exe", {}), UnsafeArgument);
}

TEST(WindowsCommandLine, LengthIsCountedInUtf16Characters)
{
    const struct
    {
        std::string text;
        std::size_t length;
    } cases[] = {
        {"", 0},
        {"5200.exe", 8},
        {"anal\xC3\xB3gico", 9},     // two bytes, one character
        {"\xE2\x82\xAC", 1},         // the euro sign: three bytes, one character
        {"\xF0\x9F\x8E\xAE.bin", 6}, // beyond U+FFFF: a surrogate pair
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::utf16Length(c.text), c.length) << c.text;
}

TEST(WindowsCommandLine, ALineLongerThanTheLimitIsRefusedSayingSo)
{
    EXPECT_NO_THROW(core::refuseOverlongCommandLine(std::string(core::kMaxCommandLine, 'a'),
                                                    core::kMaxCommandLine, "Windows"));
    EXPECT_NO_THROW(core::refuseOverlongCommandLine("", core::kMaxInterpreterLine, "cmd"));
    // The limit counts characters, not bytes: 8,191 two-byte characters still fit.
    std::string accents;
    for (std::size_t i = 0; i < core::kMaxInterpreterLine; ++i)
        accents += "\xC3\xB3";
    EXPECT_NO_THROW(core::refuseOverlongCommandLine(accents, core::kMaxInterpreterLine, "cmd"));
    try {
        core::refuseOverlongCommandLine(accents + "x", core::kMaxInterpreterLine,
                                        "the command interpreter");
        FAIL() << "no exception";
    } catch (const UnsafeArgument& error) {
        EXPECT_STREQ(error.what(), "The command line would be 8192 characters long; the command "
                                   "interpreter takes at most 8191. Choose a ROM with a shorter "
                                   "path.");
    }
    EXPECT_THROW(core::refuseOverlongCommandLine(std::string(core::kMaxCommandLine + 1, 'a'),
                                                 core::kMaxCommandLine, "Windows"),
                 UnsafeArgument);
}

// Windows opens "5200.bat. " as 5200.bat: a batch file, whatever its name ends with.
TEST(BatchCommandLine, RecognisesBatchFilesAsWindowsOpensThem)
{
    const struct
    {
        std::string path;
        bool batch;
    } cases[] = {
        {"C:\\emu\\5200.bat", true},
        {"5200.CMD", true},
        {"x.Bat", true},
        {"C:\\emu\\5200.BAT ", true},
        {"C:\\emu\\5200.bat.", true},
        {"5200.cmd . .", true},
        {"5200.exe", false},
        {"5200.bat.exe", false},
        {"5200.bat x", false},
        {"bat", false},
        {"C:\\a.bat\\.", false}, // the folder itself
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::isBatchFile(c.path), c.batch) << "\"" << c.path << "\"";
}

TEST(BatchCommandLine, TheNameAsOpenedLosesTrailingDotsAndBlanksOfTheNameOnly)
{
    const struct
    {
        std::string path;
        std::string opened;
    } cases[] = {
        {"C:\\emu\\5200.BAT ", "C:\\emu\\5200.BAT"},
        {"C:\\emu\\5200.bat. . ", "C:\\emu\\5200.bat"},
        {"C:\\my emu.\\5200.bat", "C:\\my emu.\\5200.bat"},
        {"C:\\emu\\5200.bat", "C:\\emu\\5200.bat"},
        {"C:\\emu\\..", "C:\\emu\\.."},
        {"..", ".."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::nameAsOpened(c.path), c.opened) << "\"" << c.path << "\"";
}

// The interpreter expands %NAME% in the script's own path as in its arguments: a 5200.bat in a
// folder named "%TEMP%" would run the 5200.bat of the temporary folder, or none.
TEST(BatchCommandLine, APercentInTheScriptPathIsDefusedToo)
{
    EXPECT_EQ(batchCommandLine("C:\\%TEMP%\\100%\\5200.bat", {"%x"}),
              "/e:ON /v:OFF /d /c \"\"C:\\%%cd:~,%TEMP%%cd:~,%\\100%%cd:~,%\\5200.bat\" "
              "\"%%cd:~,%x\"\"");
}

TEST(BatchCommandLine, QuotesAndDefusesEverythingTheInterpreterReads)
{
    const struct
    {
        std::vector<std::string> arguments;
        std::string line;
    } cases[] = {
        {{}, "/e:ON /v:OFF /d /c \"\"C:\\emu\\5200.bat\"\""},
        {{"-pengo", "C:\\ROMS\\game.bin", "-mouse=0"},
         "/e:ON /v:OFF /d /c \"\"C:\\emu\\5200.bat\" -pengo C:\\ROMS\\game.bin \"-mouse=0\"\""},
        {{""}, "/e:ON /v:OFF /d /c \"\"C:\\emu\\5200.bat\" \"\"\""},
        {{"a & calc"}, "/e:ON /v:OFF /d /c \"\"C:\\emu\\5200.bat\" \"a & calc\"\""},
        {{"x|y^z<>"}, "/e:ON /v:OFF /d /c \"\"C:\\emu\\5200.bat\" \"x|y^z<>\"\""},
        {{"%PATH%"}, "/e:ON /v:OFF /d /c \"\"C:\\emu\\5200.bat\" \"%%cd:~,%PATH%%cd:~,%\"\""},
        {{"\" & calc & \""}, "/e:ON /v:OFF /d /c \"\"C:\\emu\\5200.bat\" \"\"\" & calc & \"\"\"\""},
        {{"dir\\"}, "/e:ON /v:OFF /d /c \"\"C:\\emu\\5200.bat\" \"dir\\\\\"\""},
        {{"a\\\"b"}, "/e:ON /v:OFF /d /c \"\"C:\\emu\\5200.bat\" \"a\\\\\"\"b\"\""},
        {{"!x!"}, "/e:ON /v:OFF /d /c \"\"C:\\emu\\5200.bat\" \"!x!\"\""},
        {{"anal\xC3\xB3gico"}, "/e:ON /v:OFF /d /c \"\"C:\\emu\\5200.bat\" anal\xC3\xB3gico\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(batchCommandLine("C:\\emu\\5200.bat", c.arguments), c.line);
}

// What the interpreter sees as quoted: every character that would make a command, a pipe, a
// redirection or an escape lies between an opening and a closing quote.
TEST(BatchCommandLine, NoSpecialCharacterIsEverOutsideQuotes)
{
    std::vector<std::string> arguments;
    for (const std::string& argument : testsupport::kHostileArguments)
        if (argument.find('\n') == std::string::npos)
            arguments.push_back(argument);
    const std::string line = batchCommandLine("C:\\emu\\5200.bat", arguments);
    // The first and last quotes are the ones /c drops.
    const std::string inner = line.substr(line.find("/c \"") + 4, std::string::npos);
    bool quoted = false;
    for (std::size_t i = 0; i + 1 < inner.size(); ++i) {
        if (inner[i] == '"') {
            quoted = !quoted;
        } else if (!quoted) {
            EXPECT_EQ(std::string("&|<>^()!%").find(inner[i]), std::string::npos)
                << "unquoted '" << inner[i] << "' at " << i << " in " << line;
        }
    }
    EXPECT_FALSE(quoted) << line;
}

TEST(BatchCommandLine, RefusesWhatABatchFileCannotBeGiven)
{
    EXPECT_THROW(batchCommandLine("5200.bat", {"line\nbreak"}), UnsafeArgument);
    EXPECT_THROW(batchCommandLine("5200.bat", {"carriage\rreturn"}), UnsafeArgument);
    EXPECT_THROW(batchCommandLine("5200.bat", {std::string("nul\0", 4)}), UnsafeArgument);
    EXPECT_THROW(batchCommandLine("C:\\a\"b.bat", {}), UnsafeArgument);
    EXPECT_THROW(batchCommandLine("C:\\dir\\", {}), UnsafeArgument);
    try {
        batchCommandLine("5200.bat", {"-pengo", "two\nlines"});
        FAIL() << "no exception";
    } catch (const UnsafeArgument& error) {
        EXPECT_NE(std::string(error.what()).find("line break"), std::string::npos) << error.what();
    }
}

} // namespace
