// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/launch/EmulatorLookup.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using core::EmulatorCandidates;
using core::EmulatorLookup;
using core::EmulatorSource;
using Outcome = EmulatorLookup::Outcome;

const std::string kOwn = "/roms/5200";
const std::string kChosen = "/home/player/emulators/5200/5200";
const std::string kOnPath = "/usr/games/5200";

enum class Own
{
    None,
    Trusted,
    NotTrusted,
    PassedOver // "Use ..." answered for this very file before
};
enum class Chosen
{
    None,
    There,
    Gone,
    TheFoldersOwn // the player chose the very file the folder holds
};

EmulatorCandidates candidates(Own own, Chosen chosen, bool onPath)
{
    EmulatorCandidates c;
    if (own != Own::None) {
        c.folderProgram = kOwn;
        c.folderProgramTrusted = own == Own::Trusted;
        c.folderProgramPassedOver = own == Own::PassedOver;
    }
    if (chosen != Chosen::None) {
        c.chosen = chosen == Chosen::TheFoldersOwn ? kOwn : kChosen;
        c.chosenStartable = chosen != Chosen::Gone;
    }
    if (onPath)
        c.onSearchPath = kOnPath;
    return c;
}

// The order: the folder's own program once trusted, the player's choice, then PATH.
TEST(EmulatorLookup, Order)
{
    const std::optional<std::string> none;
    struct
    {
        const char* what;
        Own own;
        Chosen chosen;
        bool onPath;
        Outcome outcome;
        std::string program;
        EmulatorSource source;
        std::optional<std::string> alternative;
    } const cases[] = {
        {"nothing anywhere", Own::None, Chosen::None, false, Outcome::NotFound, "",
         EmulatorSource::SearchPath, none},
        {"on PATH only", Own::None, Chosen::None, true, Outcome::Run, kOnPath,
         EmulatorSource::SearchPath, none},
        {"chosen only", Own::None, Chosen::There, false, Outcome::Run, kChosen,
         EmulatorSource::Chosen, none},
        {"chosen before PATH", Own::None, Chosen::There, true, Outcome::Run, kChosen,
         EmulatorSource::Chosen, none},
        {"chosen and gone", Own::None, Chosen::Gone, false, Outcome::ChosenMissing, kChosen,
         EmulatorSource::Chosen, none},
        {"chosen and gone, never passed over for PATH", Own::None, Chosen::Gone, true,
         Outcome::ChosenMissing, kChosen, EmulatorSource::Chosen, none},
        {"the folder's own, trusted", Own::Trusted, Chosen::None, false, Outcome::Run, kOwn,
         EmulatorSource::Folder, none},
        {"the folder's own, trusted, before the chosen one", Own::Trusted, Chosen::There, true,
         Outcome::Run, kOwn, EmulatorSource::Folder, none},
        {"the folder's own, trusted, with the chosen one gone", Own::Trusted, Chosen::Gone, true,
         Outcome::Run, kOwn, EmulatorSource::Folder, none},
        {"the folder's own, not trusted, nothing else", Own::NotTrusted, Chosen::None, false,
         Outcome::AskFirst, kOwn, EmulatorSource::Folder, none},
        {"the folder's own, not trusted, PATH's otherwise", Own::NotTrusted, Chosen::None, true,
         Outcome::AskFirst, kOwn, EmulatorSource::Folder, kOnPath},
        {"the folder's own, not trusted, the chosen one otherwise", Own::NotTrusted, Chosen::There,
         true, Outcome::AskFirst, kOwn, EmulatorSource::Folder, kChosen},
        {"the folder's own, not trusted, the chosen one gone", Own::NotTrusted, Chosen::Gone, true,
         Outcome::AskFirst, kOwn, EmulatorSource::Folder, none},
        {"the folder's own, chosen in the window", Own::NotTrusted, Chosen::TheFoldersOwn, true,
         Outcome::Run, kOwn, EmulatorSource::Chosen, none},
        {"the folder's own, trusted and chosen", Own::Trusted, Chosen::TheFoldersOwn, false,
         Outcome::Run, kOwn, EmulatorSource::Folder, none},
        {"the folder's own, passed over for PATH's", Own::PassedOver, Chosen::None, true,
         Outcome::Run, kOnPath, EmulatorSource::SearchPath, none},
        {"the folder's own, passed over for the chosen one", Own::PassedOver, Chosen::There, true,
         Outcome::Run, kChosen, EmulatorSource::Chosen, none},
        {"the folder's own, passed over, the chosen one gone", Own::PassedOver, Chosen::Gone, true,
         Outcome::ChosenMissing, kChosen, EmulatorSource::Chosen, none},
        {"the folder's own, passed over, nothing else: asked again", Own::PassedOver, Chosen::None,
         false, Outcome::AskFirst, kOwn, EmulatorSource::Folder, none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const EmulatorLookup found = core::lookUpEmulator(candidates(c.own, c.chosen, c.onPath));
        EXPECT_EQ(found.outcome, c.outcome);
        EXPECT_EQ(found.program, c.program);
        if (c.outcome != Outcome::NotFound) {
            EXPECT_EQ(found.source, c.source);
        }
        EXPECT_EQ(found.alternative, c.alternative);
    }
}

} // namespace

namespace {

// A game's own emulator is the player's choice for that very game: it comes before the
// folder's program, trusted or not, and one that has gone is an error, as a choice always is.
TEST(EmulatorLookup, AGamesOwnEmulatorComesFirst)
{
    for (const Own own : {Own::None, Own::Trusted, Own::NotTrusted}) {
        EmulatorCandidates forGame = candidates(own, Chosen::There, true);
        forGame.chosenForGame = true;
        const EmulatorLookup found = core::lookUpEmulator(forGame);
        EXPECT_EQ(found.outcome, Outcome::Run);
        EXPECT_EQ(found.program, kChosen);
        EXPECT_EQ(found.source, EmulatorSource::Chosen);

        forGame = candidates(own, Chosen::Gone, true);
        forGame.chosenForGame = true;
        EXPECT_EQ(core::lookUpEmulator(forGame).outcome, Outcome::ChosenMissing);
    }
    // Without a choice for the game, the order is as ever.
    EmulatorCandidates folder = candidates(Own::Trusted, Chosen::None, true);
    folder.chosenForGame = true;
    EXPECT_EQ(core::lookUpEmulator(folder).program, kOwn);
}

} // namespace
