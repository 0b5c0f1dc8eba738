// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/launch/WindowsCommandLine.h"

#include "core/files/PathNames.h"
#include "core/text/AsciiCase.h"

#include <algorithm>
#include <cctype>

namespace core {
namespace {

void refuseNul(const std::string& text)
{
    if (text.find('\0') != std::string::npos)
        throw UnsafeArgument("An argument holds a NUL character, which no command line can carry");
}

// Whether the interpreter could take part of an argument for syntax: anything in ASCII but
// letters, digits and a few harmless marks, and control characters.
bool needsQuotesForInterpreter(const std::string& argument)
{
    static const std::string harmless = "#$*+-./:?@\\_";
    if (argument.empty() || argument.back() == '\\') // "%~1" in the script must not eat a quote
        return true;
    return std::any_of(argument.begin(), argument.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x80 && !std::isalnum(byte) && harmless.find(c) == std::string::npos;
    });
}

// %cd:~,% is an empty piece of the current directory: the interpreter expands it to nothing, and
// the % after it can no longer end or start a variable name.
void appendDefusingPercent(std::string& line, char c)
{
    if (c == '%')
        line += "%%cd:~,";
    line += c;
}

} // namespace

std::string quoteWindowsArgument(const std::string& argument)
{
    refuseNul(argument);
    if (!argument.empty() && argument.find_first_of(" \t\n\v\"") == std::string::npos)
        return argument;
    std::string quoted = "\"";
    std::size_t backslashes = 0;
    for (const char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        // Backslashes count only before a quote: there each stands for half of a doubled pair.
        quoted.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
        quoted += c;
        backslashes = 0;
    }
    quoted.append(backslashes * 2, '\\'); // before the closing quote
    quoted += '"';
    return quoted;
}

std::string windowsCommandLine(const std::string& program,
                               const std::vector<std::string>& arguments)
{
    refuseNul(program);
    if (program.find('"') != std::string::npos)
        throw UnsafeArgument("The program path \"" + program + "\" holds a quote");
    // The program name is read by simpler rules: quotes only delimit it, backslashes are plain.
    std::string line = "\"" + program + "\"";
    for (const std::string& argument : arguments)
        line += " " + quoteWindowsArgument(argument);
    return line;
}

std::size_t utf16Length(const std::string& utf8)
{
    std::size_t length = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) != 0x80) // each character once, at its first byte
            ++length;
        if (byte >= 0xF0) // beyond the first 65,536 characters: a surrogate pair
            ++length;
    }
    return length;
}

void refuseOverlongCommandLine(const std::string& line, std::size_t limit,
                               const std::string& reader)
{
    const std::size_t length = utf16Length(line);
    if (length > limit)
        throw UnsafeArgument("The command line would be " + std::to_string(length) +
                             " characters long; " + reader + " takes at most " +
                             std::to_string(limit) + ". Choose a ROM with a shorter path.");
}

std::string nameAsOpened(const std::string& path)
{
    const std::string name = splitWindowsPath(path).name;
    const std::size_t end = name.find_last_not_of(". ");
    if (end == std::string::npos)
        return path; // "..", "C:\\dir\\." and the like: a folder, which no rule here changes
    return path.substr(0, path.size() - name.size() + end + 1);
}

bool isBatchFile(const std::string& program)
{
    const std::string name = nameAsOpened(program);
    return endsWithNoCase(name, ".bat") || endsWithNoCase(name, ".cmd");
}

std::string batchCommandLine(const std::string& script, const std::vector<std::string>& arguments)
{
    refuseNul(script);
    if (script.find('"') != std::string::npos || (!script.empty() && script.back() == '\\'))
        throw UnsafeArgument("The batch file path \"" + script +
                             "\" holds a quote or ends in a backslash");
    // /c with a line that begins with a quote: the interpreter drops the first and the last
    // quote and runs what is between, so the outer pair is there only to be dropped.
    std::string line = "/e:ON /v:OFF /d /c \"\"";
    // The interpreter expands variables in the script's path as in the rest of the line.
    for (const char c : script)
        appendDefusingPercent(line, c);
    line += '"';
    for (const std::string& argument : arguments) {
        refuseNul(argument);
        if (argument.find_first_of("\r\n") != std::string::npos)
            throw UnsafeArgument("The argument \"" + argument +
                                 "\" holds a line break, which a batch file cannot be given");
        const bool quote = needsQuotesForInterpreter(argument);
        line += quote ? " \"" : " ";
        std::size_t backslashes = 0;
        for (const char c : argument) {
            if (c == '\\') {
                ++backslashes;
                line += c;
                continue;
            }
            if (c == '"') {
                // Doubled backslashes and a doubled quote: the program behind the script reads
                // one quote, and the interpreter's quote state is unchanged.
                line.append(backslashes, '\\');
                line += '"';
            }
            appendDefusingPercent(line, c);
            backslashes = 0;
        }
        if (quote) {
            line.append(backslashes, '\\');
            line += '"';
        }
    }
    line += '"';
    return line;
}

} // namespace core
