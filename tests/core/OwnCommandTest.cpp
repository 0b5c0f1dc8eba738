// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/launch/OwnCommand.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Arguments = std::vector<std::string>;

// Checks how a command template typed by the user becomes the emulator's argument list.
// ownCommandFault() gives the reason a template cannot be used, or nothing, and
// ownCommandArguments() splits it into words and fills in the places. The two have to agree: a
// template without a fault gives arguments, one with a fault throws.
struct SplitCase
{
    const char* name;
    const char* text;
    std::string rom;
    Arguments arguments;
};

// The blank in the name shows that a filled-in value is not split into words. The table below
// copies this string while it is initialized, so it has to stay above it.
const std::string kRom = "/roms/Space Game.bin";

const SplitCase kSplits[] = {
    {"words and the ROM", "-cart {rom}", kRom, {"-cart", kRom}},
    {"blanks of every kind between words", " -a\t-b \n {rom} ", kRom, {"-a", "-b", kRom}},
    {"a placeholder inside a word",
     "--cart={rom} --dir={folder}/ {name}",
     kRom,
     {"--cart=" + kRom, "--dir=/roms/", "Space Game.bin"}},
    {"placeholders in quotes too", "\"{rom}\" '{name}'", kRom, {kRom, "Space Game.bin"}},
    {"single quotes keep everything", "'a \"b\" \\c' {rom}", kRom, {"a \"b\" \\c", kRom}},
    {"double quotes keep all but \\\" and \\\\",
     "\"a \\\" \\\\ \\n\" {rom}",
     kRom,
     {"a \" \\ \\n", kRom}},
    {"a backslash keeps a blank", "a\\ b {rom}", kRom, {"a b", kRom}},
    {"quotes join into one word", "x'y z'\"w\" {rom}", kRom, {"xy zw", kRom}},
    {"an empty quoted word is a word", "'' {rom} \"\"", kRom, {"", kRom, ""}},
    {"braces that are no placeholder stay",
     "{} {ROM} {r-m} {rom {rom}",
     "/r.bin",
     {"{}", "{ROM}", "{r-m}", "{rom", "/r.bin"}},
    {"no ROM: the places fill in empty", "-cart {rom}", "", {"-cart", ""}},
    // A value is never read again: the ROM's own braces, quotes and shell words stay its own.
    {"a hostile ROM name stays one argument",
     "{rom}",
     "/r/{name} $(id) `id` ;& '\"\n.bin",
     {"/r/{name} $(id) `id` ;& '\"\n.bin"}},
};

TEST(OwnCommand, SplitsAsAShellSplitsWordsAndFillsInThePlaces)
{
    for (const SplitCase& c : kSplits) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(core::ownCommandFault(c.text), std::nullopt);
        EXPECT_EQ(core::ownCommandArguments(c.text, c.rom), c.arguments);
    }
}

struct FaultCase
{
    const char* text;
    const char* fault;
};

TEST(OwnCommand, ATemplateThatCannotBeUsedIsRefusedWithItsReason)
{
    // In the row ending in \" the backslash keeps the quote as a character, so the quoted word
    // never closes. {game} is refused although {ROM} and {r-m} pass as plain text above.
    const FaultCase cases[] = {
        {"", "it has no {rom}, so the emulator would not be given the game"},
        {"-cart game.bin", "it has no {rom}, so the emulator would not be given the game"},
        {"-cart '{rom}", "a ' is not closed"},
        {"-cart \"{rom}", "a \" is not closed"},
        {"-cart \"{rom}\\\"", "a \" is not closed"},
        {"{rom} \\", "it ends in a backslash, which keeps no character"},
        {"{rom} {game}",
         "{game} is no place the launcher fills in: those are {rom}, {folder} and {name}"},
    };
    for (const FaultCase& c : cases) {
        // Wrapping the expected text in an optional compares the whole message and also fails when
        // no fault is given.
        EXPECT_EQ(core::ownCommandFault(c.text), std::optional<std::string>(c.fault)) << c.text;
        EXPECT_THROW(core::ownCommandArguments(c.text, kRom), std::invalid_argument) << c.text;
    }
}

} // namespace
