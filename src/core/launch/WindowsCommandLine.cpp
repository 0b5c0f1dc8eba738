#include "core/launch/WindowsCommandLine.h"

#include "core/AsciiCase.h"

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

bool isBatchFile(const std::string& program)
{
    return endsWithNoCase(program, ".bat") || endsWithNoCase(program, ".cmd");
}

std::string batchCommandLine(const std::string& script, const std::vector<std::string>& arguments)
{
    refuseNul(script);
    if (script.find('"') != std::string::npos || (!script.empty() && script.back() == '\\'))
        throw UnsafeArgument("The batch file path \"" + script +
                             "\" holds a quote or ends in a backslash");
    // /c with a line that begins with a quote: the interpreter drops the first and the last
    // quote and runs what is between, so the outer pair is there only to be dropped.
    std::string line = "/e:ON /v:OFF /d /c \"\"" + script + "\"";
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
            } else if (c == '%') {
                // %cd:~,% is an empty piece of the current directory: the interpreter expands it
                // to nothing, and the % before it can no longer start a variable name.
                line += "%%cd:~,";
            }
            line += c;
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
