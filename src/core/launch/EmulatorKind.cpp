// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/launch/EmulatorKind.h"

#include "core/files/PathNames.h"
#include "core/text/AsciiCase.h"

#include <iterator>

namespace core {
namespace {

// Keeps the words of every kind in one table that is read in two ways. kindKeyword and kindName go
// straight to a row by the enum's value, while kindOfKeyword and kindOfProgram search the rows
// from the top.
struct KindWords
{
    EmulatorKind kind;
    const char* keyword;
    const char* name;
    const char* filePrefix; // how its program's file name starts; nullptr: never recognised
};

// The rows must stand in the enum's order, since wordsOf uses the value as the index. The
// assertion below checks only their number, so two swapped rows would still compile.
constexpr KindWords kKindWords[] = {
    {EmulatorKind::Original, "5200", "5200", nullptr},
    {EmulatorKind::Mame, "mame", "MAME", "mame"},
    {EmulatorKind::Atari800, "atari800", "atari800", "atari800"},
    {EmulatorKind::Altirra, "altirra", "Altirra", "altirra"},
    {EmulatorKind::Own, "own", "your command", nullptr},
};
static_assert(std::size(kKindWords) == kEmulatorKinds.size());

const KindWords& wordsOf(EmulatorKind kind)
{
    return kKindWords[std::size_t(kind)];
}

} // namespace

const char* kindKeyword(EmulatorKind kind)
{
    return wordsOf(kind).keyword;
}

std::optional<EmulatorKind> kindOfKeyword(std::string_view keyword)
{
    for (const KindWords& words : kKindWords)
        if (keyword == words.keyword)
            return words.kind;
    return std::nullopt;
}

const char* kindName(EmulatorKind kind)
{
    return wordsOf(kind).name;
}

EmulatorKind kindOfProgram(const std::string& path)
{
    const std::string name = splitPath(path).name;
    // "MAME64.exe" gives Mame, but "xmame" gives Original, as only the start of the name counts.
    // Rows without a prefix are passed over.
    for (const KindWords& words : kKindWords)
        if (words.filePrefix && startsWithNoCase(name, words.filePrefix))
            return words.kind;
    return EmulatorKind::Original;
}

} // namespace core
