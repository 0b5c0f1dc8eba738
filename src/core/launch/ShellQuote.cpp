// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/launch/ShellQuote.h"

#include <cstring>

namespace core {
namespace {

bool isPlain(char c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    // '=' matters to a shell only in the first word (an assignment); shellCommandLine sees to it.
    return c != '\0' && std::strchr("_-+=,./:@%", c) != nullptr;
}

bool isPlainWord(const std::string& word)
{
    if (word.empty())
        return false;
    for (char c : word)
        if (!isPlain(c))
            return false;
    return true;
}

std::string singleQuoted(const std::string& word)
{
    std::string quoted = "'";
    for (char c : word) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

} // namespace

std::string shellQuote(const std::string& word)
{
    return isPlainWord(word) ? word : singleQuoted(word);
}

std::string shellCommandLine(const std::string& program, const std::vector<std::string>& arguments)
{
    std::string line =
        program.find('=') == std::string::npos ? shellQuote(program) : singleQuoted(program);
    for (const std::string& argument : arguments)
        line += " " + shellQuote(argument);
    return line;
}

} // namespace core
