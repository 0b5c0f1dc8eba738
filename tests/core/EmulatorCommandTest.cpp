// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/launch/EmulatorCommand.h"

#include <gtest/gtest.h>

namespace {

using core::LaunchRequest;

struct CommandCase
{
    const char* name;
    LaunchRequest request;
    std::string displayLine;
    std::vector<std::string> arguments;
};

LaunchRequest allTicked()
{
    LaunchRequest request{"/roms/a.bin", 3, {}, "1", "2", "3"};
    request.switches.fill(true);
    return request;
}

LaunchRequest workedExample()
{
    LaunchRequest request{"C:\\ROMS\\game.bin", 0, {}, "0", "1", ""};
    request.switches[std::size_t(core::Switch::Pengo)] = true;
    request.switches[std::size_t(core::Switch::Limit)] = true;
    return request;
}

const CommandCase kCases[] = {
    {"worked example",
     workedExample(),
     "5200 \"C:\\ROMS\\game.bin\" -control=key -pengo -limit -mouse=0 -frame=1",
     {"C:\\ROMS\\game.bin", "-control=key", "-pengo", "-limit", "-mouse=0", "-frame=1"}},
    {"no ROM, no choice, empty edits", LaunchRequest{}, "5200 \"\"", {""}},
    {"every box ticked, every edit filled",
     allTicked(),
     "5200 \"/roms/a.bin\" -control=mouse -pengo -cal -bb -nosound -limit -nostick -modex -debug"
     " -mouse=1 -frame=2 -top=3",
     {"/roms/a.bin", "-control=mouse", "-pengo", "-cal", "-bb", "-nosound", "-limit", "-nostick",
      "-modex", "-debug", "-mouse=1", "-frame=2", "-top=3"}},
    {"edits of blanks go as typed",
     LaunchRequest{"r.bin", 1, {}, " ", "  ", "x y"},
     "5200 \"r.bin\" -control=sticka -mouse=  -frame=   -top=x y",
     {"r.bin", "-control=sticka", "-mouse= ", "-frame=  ", "-top=x y"}},
    {"index past the choices adds no control",
     LaunchRequest{"r.bin", 4, {}, "", "", "300"},
     "5200 \"r.bin\" -top=300",
     {"r.bin", "-top=300"}},
    {"stickd",
     LaunchRequest{"", 2, {}, "", "", ""},
     "5200 \"\" -control=stickd",
     {"", "-control=stickd"}},
};

TEST(EmulatorCommand, BuildsPiecesInOrder)
{
    for (const CommandCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const core::EmulatorCommand command = core::buildEmulatorCommand(c.request);
        EXPECT_EQ(command.program, "5200");
        EXPECT_EQ(command.displayLine(), c.displayLine);
        EXPECT_EQ(command.arguments(), c.arguments);
    }
}

TEST(EmulatorCommand, HostileRomNameStaysOneArgument)
{
    const std::string rom = "/r/x\" & rm -rf * & \"$(id)`id`;\n\xff\xfe.bin";
    LaunchRequest request{rom, 0, {}, "0; reboot", "", ""};
    const auto args = core::buildEmulatorCommand(request).arguments();
    ASSERT_EQ(args.size(), 3u);
    EXPECT_EQ(args[0], rom);
    EXPECT_EQ(args[2], "-mouse=0; reboot");
}

} // namespace
