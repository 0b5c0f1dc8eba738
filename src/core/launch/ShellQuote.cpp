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

void appendSingleQuoted(std::string& line, const std::string& word)
{
    line += '\'';
    for (char c : word) {
        if (c == '\'')
            line += "'\\''";
        else
            line += c;
    }
    line += '\'';
}

void appendQuoted(std::string& line, const std::string& word)
{
    if (isPlainWord(word))
        line += word;
    else
        appendSingleQuoted(line, word);
}

} // namespace

std::string shellQuote(const std::string& word)
{
    std::string quoted;
    appendQuoted(quoted, word);
    return quoted;
}

std::string shellCommandLine(const std::string& program, const std::vector<std::string>& arguments)
{
    // Built in place, in one allocation unless a quote inside a word needs quoting: room for
    // quotes around every word, a blank before each argument and a line end after.
    std::size_t size = program.size() + 3;
    for (const std::string& argument : arguments)
        size += argument.size() + 3;
    std::string line;
    line.reserve(size);
    if (program.find('=') == std::string::npos)
        appendQuoted(line, program);
    else
        appendSingleQuoted(line, program);
    for (const std::string& argument : arguments) {
        line += ' ';
        appendQuoted(line, argument);
    }
    return line;
}

} // namespace core
