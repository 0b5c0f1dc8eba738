// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/launch/OwnCommand.h"

#include "core/files/PathNames.h"

#include <stdexcept>
#include <string_view>

namespace core {
namespace {

// Turns the player's template into an argument list in two steps: splitWords cuts it into words
// and takes the quoting away, then placeholderAt finds the {letters} in each finished word.
// ownCommandFault goes through both steps only to check, and ownCommandArguments calls it before
// filling anything in. Because splitting comes first, blanks or quotes in a ROM path cannot change
// the number of arguments. Quotes do not shield a placeholder either: '{rom}' is filled in like
// {rom}.
constexpr const char* kPlaceholders[] = {"rom", "folder", "name"};

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The words of text, quotes and backslashes taken away; or the fault.
struct Split
{
    std::vector<std::string> words;
    std::optional<std::string> fault;
};

Split splitWords(const std::string& text)
{
    Split split;
    std::string word;
    bool inWord = false; // '' or "" alone is a word too, an empty one
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (isBlank(c)) {
            if (inWord)
                split.words.push_back(std::move(word));
            // A moved-from string has no guaranteed content, so it is cleared before the next word
            // is gathered.
            word.clear();
            inWord = false;
            continue;
        }
        inWord = true;
        if (c == '\\') {
            if (++i == text.size()) {
                split.fault = "it ends in a backslash, which keeps no character";
                return split;
            }
            word += text[i];
        } else if (c == '\'') {
            const std::size_t end = text.find('\'', i + 1);
            if (end == std::string::npos) {
                split.fault = "a ' is not closed";
                return split;
            }
            word.append(text, i + 1, end - i - 1);
            // Lands on the closing quote, which the loop's own ++i then steps over. The word stays
            // open, so 'a b'c gives the single word "a bc".
            i = end;
        } else if (c == '"') {
            for (++i;; ++i) {
                if (i == text.size()) {
                    split.fault = "a \" is not closed";
                    return split;
                }
                if (text[i] == '"')
                    break;
                // Between double quotes a backslash goes only before " or another backslash:
                // "C:\Games" keeps its own, while the same text unquoted becomes C:Games.
                if (text[i] == '\\' && i + 1 < text.size() &&
                    (text[i + 1] == '"' || text[i + 1] == '\\'))
                    ++i;
                word += text[i];
            }
        } else {
            word += c;
        }
    }
    if (inWord)
        split.words.push_back(std::move(word));
    return split;
}

// The name of the placeholder that starts at word[at] ("{rom}" gives "rom"), or nothing when
// no {letters} starts there.
std::optional<std::string_view> placeholderAt(std::string_view word, std::size_t at)
{
    if (word[at] != '{')
        return std::nullopt;
    std::size_t end = at + 1;
    while (end < word.size() && word[end] >= 'a' && word[end] <= 'z')
        ++end;
    // Only lower-case letters with both braces count, so {}, {Rom} and {rom1} stay in the argument
    // as plain text and are no fault.
    if (end == at + 1 || end == word.size() || word[end] != '}')
        return std::nullopt;
    return word.substr(at + 1, end - at - 1);
}

bool isKnownPlaceholder(std::string_view name)
{
    for (const char* known : kPlaceholders)
        if (name == known)
            return true;
    return false;
}

} // namespace

std::optional<std::string> ownCommandFault(const std::string& text)
{
    Split split = splitWords(text);
    if (split.fault)
        return split.fault;
    bool hasRom = false;
    for (const std::string& word : split.words)
        for (std::size_t i = 0; i < word.size(); ++i)
            if (const auto name = placeholderAt(word, i)) {
                if (!isKnownPlaceholder(*name))
                    return "{" + std::string(*name) +
                           "} is no place the launcher fills in: those are {rom}, {folder} and "
                           "{name}";
                hasRom = hasRom || *name == "rom";
            }
    if (!hasRom)
        return std::string("it has no {rom}, so the emulator would not be given the game");
    return std::nullopt;
}

std::vector<std::string> ownCommandArguments(const std::string& text, const std::string& romPath)
{
    // Past this check the text splits without a fault and holds no placeholder but the three known
    // ones, which lets the last branch of the filling below stand for {name} without testing it.
    if (const auto fault = ownCommandFault(text))
        throw std::invalid_argument(*fault);
    const PathParts parts = romPath.empty() ? PathParts{} : splitPath(romPath);
    std::vector<std::string> arguments;
    for (const std::string& word : splitWords(text).words) {
        // One pass over the template's own text: a value is never looked at again, so a ROM
        // named "{name}.bin" stays that name.
        std::string argument;
        for (std::size_t i = 0; i < word.size(); ++i) {
            const auto name = placeholderAt(word, i);
            if (!name) {
                argument += word[i];
                continue;
            }
            argument += *name == "rom" ? romPath : *name == "folder" ? parts.directory : parts.name;
            // Moves to the closing brace, and the loop's ++i goes past it: for {rom} at index 3, i
            // becomes 3 + 3 + 1 = 7, and reading resumes at 8.
            i += name->size() + 1;
        }
        arguments.push_back(std::move(argument));
    }
    return arguments;
}

} // namespace core
