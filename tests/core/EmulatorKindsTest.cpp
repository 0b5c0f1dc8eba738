// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/launch/EmulatorCommand.h"
#include "core/launch/EmulatorKind.h"
#include "core/launch/EmulatorOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using core::EmulatorKind;
using core::LaunchRefused;
using core::LaunchRequest;
using core::NumberField;
using core::Switch;
using Arguments = std::vector<std::string>;

// Has to stay above the case tables: objects at namespace scope in one file are initialised from
// top to bottom, and the tables copy this string while they are being built.
const std::string kRom = "/roms/Pac-Man.a52";

// The three number fields are passed as the text a player would type, not as numbers, so a case
// can hold " $A", "abc" or nothing. In the MAME rows below, device 1 and 2 give -joystick, 3 gives
// -mouse and 0 gives no option.
LaunchRequest request(int device, std::initializer_list<Switch> ticked, const char* mouse,
                      const char* frame, const char* top)
{
    LaunchRequest made{kRom, device, {}, mouse, frame, top};
    // A switch's enum value is its index in the request; those not ticked keep the false that the
    // empty braces gave them.
    for (const Switch which : ticked)
        made.switches[std::size_t(which)] = true;
    return made;
}

// Empty number fields add no option and are not refused, so the arguments built from this request
// hold just the console, the cartridge and, for a kind that is told it, the cartridge type.
LaunchRequest plain()
{
    return request(0, {}, "", "", "");
}

// An empty path means no ROM is selected, which is not an error: the emulator then starts without
// a cartridge option.
LaunchRequest noRom()
{
    return LaunchRequest{"", 0, {}, "0", "0", "24"};
}

constexpr std::uintmax_t k32 = 32 * 1024;

// Ticks switches that a kind may lack as well as those it has, so one row shows both what is
// passed and what is dropped. With device 1, MAME's row gets -joystick from the device and -sound
// none, -throttle, -nojoystick and -debug from the switches; Pengo, for one, leaves no trace.
LaunchRequest everything(int device)
{
    return request(device,
                   {Switch::Pengo, Switch::Recalibrate, Switch::BountBob, Switch::NoSound,
                    Switch::Limit, Switch::NoStick, Switch::Modex, Switch::Debug},
                   "3", "2", "24");
}

// One request for one kind and the exact argument list it must give. Order counts, because the
// lists are compared whole.
struct KindCase
{
    const char* name;
    EmulatorKind kind;
    LaunchRequest request;
    Arguments arguments;
    // Rows that name no size get 32 KiB, which atari800 and Altirra are both told as type 4.
    // MAME's arguments hold no type, so its rows need no size.
    std::uintmax_t size = k32;
};

// Every option of every kind, as that emulator takes it.
const KindCase kKindCases[] = {
    {"MAME, the defaults",
     EmulatorKind::Mame,
     request(0, {}, "0", "1", "24"),
     {"a5200", "-cart", kRom, "-frameskip", "1"}},
    {"MAME, every switch and the analog stick",
     EmulatorKind::Mame,
     everything(1),
     {"a5200", "-cart", kRom, "-joystick", "-sound", "none", "-throttle", "-nojoystick", "-debug",
      "-frameskip", "2"}},
    {"MAME, the digital stick",
     EmulatorKind::Mame,
     request(2, {}, "", "", ""),
     {"a5200", "-cart", kRom, "-joystick"}},
    {"MAME, the mouse, a number in hexadecimal",
     EmulatorKind::Mame,
     request(3, {}, "", " $A", ""),
     {"a5200", "-cart", kRom, "-mouse", "-frameskip", "10"}},
    {"MAME, no ROM selected: the console alone",
     EmulatorKind::Mame,
     LaunchRequest{"", 0, {}, "0", "0", "24"},
     {"a5200", "-frameskip", "0"}},
    {"atari800, 32 KiB",
     EmulatorKind::Atari800,
     request(0, {}, "0", "1", "24"),
     {"-5200", "-cart", kRom, "-cart-type", "4", "-refresh", "1"}},
    {"atari800, every switch and the mouse",
     EmulatorKind::Atari800,
     everything(3),
     {"-5200", "-cart", kRom, "-cart-type", "4", "-mouse", "pad", "-nosound", "-nojoystick",
      "-refresh", "2"}},
    {"atari800, 4 KiB",
     EmulatorKind::Atari800,
     request(1, {}, "", "", ""),
     {"-5200", "-cart", kRom, "-cart-type", "20"},
     4096},
    {"atari800, 8 KiB",
     EmulatorKind::Atari800,
     request(1, {}, "", "", ""),
     {"-5200", "-cart", kRom, "-cart-type", "19"},
     8192},
    {"atari800, 16 KiB",
     EmulatorKind::Atari800,
     request(1, {}, "", "", ""),
     {"-5200", "-cart", kRom, "-cart-type", "16"},
     16384},
    {"atari800, 40 KiB: Bounty Bob",
     EmulatorKind::Atari800,
     request(1, {}, "", "", ""),
     {"-5200", "-cart", kRom, "-cart-type", "7"},
     40960},
    {"atari800, no ROM: no cartridge and no type",
     EmulatorKind::Atari800,
     LaunchRequest{"", 0, {}, "", "", ""},
     {"-5200"}},
    {"Altirra, every switch",
     EmulatorKind::Altirra,
     everything(2),
     {"/hardware:5200", "/kernel:5200", "/cart", kRom, "/cartmapper", "4", "/debug"}},
    {"Altirra, 16 KiB",
     EmulatorKind::Altirra,
     request(0, {}, "0", "1", "24"),
     {"/hardware:5200", "/kernel:5200", "/cart", kRom, "/cartmapper", "16"},
     16384},
};

TEST(EmulatorKinds, EachOptionReachesEachKindAsItTakesIt)
{
    for (const KindCase& c : kKindCases) {
        SCOPED_TRACE(c.name);
        // The empty third member of the setup is the template, which only the Own kind fills in
        // here. The false says that the player has not marked the cartridge as two chips, so 16384
        // bytes gives type 16 and not 6.
        const core::EmulatorCommand command = core::buildEmulatorCommand(
            c.request, {"/usr/games/emulator", c.kind, {}}, {c.size, false});
        EXPECT_EQ(command.arguments(), c.arguments);
        // The command carries the path separately from the arguments too, and for a request
        // without a ROM it must be empty there as well.
        EXPECT_EQ(command.romPath, c.request.romPath);
    }
}

// The same 16384 bytes are type 16 as one chip and type 6 as two, so size alone cannot decide and
// the player's flag does. At 32 KiB the flag changes nothing and the type stays 4.
TEST(EmulatorKinds, ATwoChipSixteenKilobyteCartridgeIsTold)
{
    const LaunchRequest made = request(0, {}, "", "", "");
    const core::EmulatorSetup atari800{"atari800", EmulatorKind::Atari800, {}};
    EXPECT_EQ(core::buildEmulatorCommand(made, atari800, {16384, true}).arguments(),
              (Arguments{"-5200", "-cart", kRom, "-cart-type", "6"}));
    // Only a 16 KiB image has two layouts.
    EXPECT_EQ(core::buildEmulatorCommand(made, atari800, {k32, true}).arguments(),
              (Arguments{"-5200", "-cart", kRom, "-cart-type", "4"}));
}

// A cartridge with a listed layout. Several rows set the player's flag against the layout to show
// that the layout wins: one chip at 16 KiB stays type 16 though the player says two.
struct ListedCase
{
    const char* name;
    EmulatorKind kind;
    core::CartridgeLayout listed;
    std::uintmax_t size;
    bool playerSaysTwoChips;
    std::optional<std::string> type; // what follows the kind's type option; nothing: refused
};

using core::CartridgeLayout;

// A ROM the list of known cartridges names: its layout decides, whatever the player chose.
const ListedCase kListedCases[] = {
    {"one chip, 16 KiB, the player says two", EmulatorKind::Atari800, CartridgeLayout::OneChip,
     16384, true, "16"},
    {"two chips, 16 KiB, the player says one", EmulatorKind::Atari800, CartridgeLayout::TwoChips,
     16384, false, "6"},
    {"two chips, 16 KiB, Altirra", EmulatorKind::Altirra, CartridgeLayout::TwoChips, 16384, false,
     "6"},
    {"one chip, 16 KiB, Altirra, the player says two", EmulatorKind::Altirra,
     CartridgeLayout::OneChip, 16384, true, "16"},
    {"Bounty Bob, 40 KiB", EmulatorKind::Atari800, CartridgeLayout::BountyBob, 40960, false, "7"},
    {"Bounty Bob, 40 KiB, Altirra", EmulatorKind::Altirra, CartridgeLayout::BountyBob, 40960, false,
     "7"},
    {"one chip, 4 KiB", EmulatorKind::Atari800, CartridgeLayout::OneChip, 4096, false, "20"},
    {"one chip, 8 KiB", EmulatorKind::Altirra, CartridgeLayout::OneChip, 8192, false, "19"},
    {"one chip, 32 KiB", EmulatorKind::Atari800, CartridgeLayout::OneChip, k32, true, "4"},
    {"two chips, but 32 KiB", EmulatorKind::Atari800, CartridgeLayout::TwoChips, k32, true, {}},
    {"Bounty Bob, but 16 KiB", EmulatorKind::Altirra, CartridgeLayout::BountyBob, 16384, false, {}},
    {"one chip, but 40 KiB", EmulatorKind::Atari800, CartridgeLayout::OneChip, 40960, false, {}},
    {"one chip, but 12 KiB", EmulatorKind::Altirra, CartridgeLayout::OneChip, 12288, false, {}},
};

// A layout that fits the size gives the type, and one that does not is refused instead of falling
// back to the size alone. So 32 KiB listed as two chips is refused, although 32 KiB without a
// listing would be type 4.
TEST(EmulatorKinds, AKnownCartridgeIsToldTheTypeItsListedLayoutGives)
{
    for (const ListedCase& c : kListedCases) {
        SCOPED_TRACE(c.name);
        const core::EmulatorSetup setup{"emulator", c.kind, {}};
        const core::CartridgeFacts facts{c.size, c.playerSaysTwoChips, c.listed};
        // Two branches are enough because the table holds only atari800 and Altirra rows; a row of
        // another kind would need its own option name and its own expected start below.
        const std::string typeOption =
            c.kind == EmulatorKind::Atari800 ? "-cart-type" : "/cartmapper";
        try {
            const Arguments arguments =
                core::buildEmulatorCommand(plain(), setup, facts).arguments();
            // Reached only when nothing was thrown, so a row that expects a refusal fails here.
            // ASSERT also leaves the test at that point, which keeps the *c.type below from
            // reading an empty optional.
            ASSERT_TRUE(c.type) << "not refused";
            Arguments expected = c.kind == EmulatorKind::Atari800
                                     ? Arguments{"-5200", "-cart", kRom}
                                     : Arguments{"/hardware:5200", "/kernel:5200", "/cart", kRom};
            // The type comes last since the plain request adds nothing after it. Two chips at 16
            // KiB on atari800 gives -5200, -cart, the path, -cart-type, 6.
            expected.push_back(typeOption);
            expected.push_back(*c.type);
            EXPECT_EQ(arguments, expected);
        } catch (const LaunchRefused& refused) {
            // A refusal is right only for a row without a type; otherwise the message shows why it
            // was thrown.
            EXPECT_FALSE(c.type) << "refused: " << refused.what();
            // ListedSize sets this refusal apart from CartridgeSize, which is for a size that fits
            // no cartridge when no layout is listed.
            EXPECT_EQ(refused.reason, LaunchRefused::Reason::ListedSize);
            EXPECT_EQ(refused.romSize, c.size);
            EXPECT_EQ(std::string(refused.what()),
                      kRom + " is " + std::to_string(c.size) +
                          " bytes, which does not fit the cartridge type the list of known "
                          "cartridges gives it");
        }
    }
}

// Each command is compared with the one built from the same facts without a layout, so the test
// holds whatever arguments these kinds take. The 12288 bytes would be refused for atari800 or
// Altirra.
TEST(EmulatorKinds, KindsNotToldTheTypeIgnoreTheListedLayout)
{
    // MAME picks its slot from its own list; the original kind knows no type at all. Even a
    // layout that fits no size changes nothing for them.
    for (const EmulatorKind kind : {EmulatorKind::Mame, EmulatorKind::Original}) {
        const core::EmulatorSetup setup{"emulator", kind, {}};
        for (const CartridgeLayout layout :
             {CartridgeLayout::OneChip, CartridgeLayout::TwoChips, CartridgeLayout::BountyBob})
            EXPECT_EQ(
                core::buildEmulatorCommand(everything(0), setup, {12288, true, layout}).arguments(),
                core::buildEmulatorCommand(everything(0), setup, {12288, true}).arguments());
    }
}

TEST(EmulatorKinds, TheOriginalKindIsTheLaunchersOwnCommand)
{
    // Through the table or not, the same bytes.
    for (const LaunchRequest& made :
         {everything(0), everything(3), request(-1, {}, " x", "", "300"), noRom()}) {
        // The overload without a setup is the reference. The requests include text that is no
        // number, a Top of 300 and an empty path: a refusal from either call would fail the test,
        // so this kind must let them all through.
        EXPECT_EQ(
            core::buildEmulatorCommand(made, {"5200", EmulatorKind::Original, {}}).arguments(),
            core::buildEmulatorCommand(made).arguments());
    }
}

TEST(EmulatorKinds, ARomThatLooksLikeAnOptionStaysTheCartridgesPath)
{
    LaunchRequest made = plain();
    // The spaces and the dashes would yield extra options if the path were ever split or joined
    // into one string unquoted. It has to arrive as a single argument right after -cart.
    made.romPath = "/roms/-debug -sound none.a52";
    EXPECT_EQ(core::buildEmulatorCommand(made, {"mame", EmulatorKind::Mame, {}}).arguments(),
              (Arguments{"a5200", "-cart", made.romPath}));
    // For a kind that is told the type, a size it knows.
    EXPECT_EQ(
        core::buildEmulatorCommand(made, {"atari800", EmulatorKind::Atari800, {}}, {8192, false})
            .arguments(),
        (Arguments{"-5200", "-cart", made.romPath, "-cart-type", "19"}));
}

// A request that must throw, with the reason and the full message expected.
struct RefusalCase
{
    const char* name;
    EmulatorKind kind;
    LaunchRequest request;
    LaunchRefused::Reason reason;
    std::string message;
    // Nothing here means that the size could not be read, which is refused differently from a size
    // of 0. The 32 KiB default keeps the number rows from being refused for their size instead.
    std::optional<std::uintmax_t> size = k32;
};

// The range belongs to the kind: a Frame of 0 is refused for atari800, which starts at 1, while
// MAME takes it. Blanks count as a bad number, unlike an empty field, which just leaves the option
// out.
const RefusalCase kRefusals[] = {
    {"MAME's frame skip above 10", EmulatorKind::Mame, request(0, {}, "", "11", ""),
     LaunchRefused::Reason::NumberOutOfRange, "Frame must be a number from 0 to 10 for MAME"},
    {"MAME's frame skip negative", EmulatorKind::Mame, request(0, {}, "", "-1", ""),
     LaunchRefused::Reason::NumberOutOfRange, "Frame must be a number from 0 to 10 for MAME"},
    {"no number", EmulatorKind::Mame, request(0, {}, "", "abc", ""),
     LaunchRefused::Reason::NumberOutOfRange, "Frame must be a number from 0 to 10 for MAME"},
    {"blanks only", EmulatorKind::Mame, request(0, {}, "", "  ", ""),
     LaunchRefused::Reason::NumberOutOfRange, "Frame must be a number from 0 to 10 for MAME"},
    {"atari800 draws at least every frame", EmulatorKind::Atari800, request(0, {}, "", "0", ""),
     LaunchRefused::Reason::NumberOutOfRange, "Frame must be a number from 1 to 255 for atari800"},
    {"a size no cartridge has", EmulatorKind::Atari800, plain(),
     LaunchRefused::Reason::CartridgeSize,
     kRom + " is 12288 bytes, the size of no 5200 cartridge atari800 starts (4, 8, 16, 32 or 40 "
            "KiB)",
     12 * 1024},
    {"an empty file", EmulatorKind::Altirra, plain(), LaunchRefused::Reason::CartridgeSize,
     kRom + " is 0 bytes, the size of no 5200 cartridge Altirra starts (4, 8, 16, 32 or 40 KiB)",
     0},
    {"a size that cannot be read", EmulatorKind::Atari800, plain(),
     LaunchRefused::Reason::CartridgeUnread, "the size of " + kRom + " cannot be read",
     std::nullopt},
};

TEST(EmulatorKinds, APlayThatCannotBeRightIsRefusedBeforeAnythingStarts)
{
    for (const RefusalCase& c : kRefusals) {
        SCOPED_TRACE(c.name);
        try {
            core::buildEmulatorCommand(c.request, {"emulator", c.kind, {}}, {c.size, false});
            // ADD_FAILURE, unlike FAIL, does not leave the test, so the remaining rows are still
            // tried.
            ADD_FAILURE() << "not refused";
        } catch (const LaunchRefused& refused) {
            EXPECT_EQ(refused.reason, c.reason);
            EXPECT_EQ(refused.kind, c.kind);
            EXPECT_EQ(std::string(refused.what()), c.message);
        }
    }
}

TEST(EmulatorKinds, ARefusedNumberTellsItsFieldAndRange)
{
    try {
        core::buildEmulatorCommand(request(0, {}, "", "12", ""), {"mame", EmulatorKind::Mame, {}},
                                   {k32, false});
        FAIL() << "not refused";
    } catch (const LaunchRefused& refused) {
        // The exception carries the field and both limits as data, so a caller need not parse the
        // message. The limits are inclusive: 12 is refused, while " $A", which is 10, is accepted
        // in the table above.
        EXPECT_EQ(refused.field, NumberField::Frame);
        EXPECT_EQ(refused.smallest, 0);
        EXPECT_EQ(refused.largest, 10);
    }
}

// A field the kind has no option for is not checked either: "abc" in Mouse passes here, while the
// same text in Frame is refused for MAME. Frame is left empty so that no -frameskip joins the
// list.
TEST(EmulatorKinds, AnOptionWithoutEquivalentIsNotPassed)
{
    // Whatever Mouse and Top hold, MAME gets neither: it has no such option.
    EXPECT_EQ(
        core::buildEmulatorCommand(request(-1, {Switch::Pengo, Switch::Modex}, "abc", "", "999"),
                                   {"mame", EmulatorKind::Mame, {}})
            .arguments(),
        (Arguments{"a5200", "-cart", kRom}));
    // The option table is indexed by the enum values, and its exists flag must agree with the
    // arguments above.
    const core::KindOptions& mame = core::kindOptions(EmulatorKind::Mame);
    EXPECT_FALSE(mame.switches[std::size_t(Switch::Pengo)].exists);
    EXPECT_TRUE(mame.switches[std::size_t(Switch::NoSound)].exists);
    EXPECT_FALSE(mame.numbers[std::size_t(NumberField::Top)].exists);
    // atari800's -bb is a hard disk interface: Bounty Bob is never passed as it.
    EXPECT_FALSE(
        core::kindOptions(EmulatorKind::Atari800).switches[std::size_t(Switch::BountBob)].exists);
}

TEST(EmulatorKinds, AnOwnCommandPassesItsTemplateAndNoOption)
{
    // {rom} becomes the whole path, even inside a longer argument, and {name} just the file name.
    // The single quotes are removed. The request has switches ticked and numbers filled in to show
    // that none of them is added to the template's arguments.
    const core::EmulatorCommand command = core::buildEmulatorCommand(
        everything(1), {"/opt/emu", EmulatorKind::Own, "--machine 5200 --cart={rom} '{name}'"});
    EXPECT_EQ(command.arguments(),
              (Arguments{"--machine", "5200", "--cart=" + kRom, "Pac-Man.a52"}));
    // The lone quote is never closed, so the template cannot be split into arguments and the
    // launch is refused.
    EXPECT_THROW(core::buildEmulatorCommand(everything(1), {"/opt/emu", EmulatorKind::Own, "'"}),
                 LaunchRefused);
}

struct ProgramKind
{
    const char* path;
    EmulatorKind kind;
};

// Letter case, an .exe ending and digits after mame or altirra make no difference. A name that is
// not recognised, such as retroarch, gives Original, so there is always a kind to launch with.
TEST(EmulatorKinds, AProgramsKindIsToldByItsFileName)
{
    const ProgramKind cases[] = {
        {"/usr/games/mame", EmulatorKind::Mame},
        {"/opt/MAME64", EmulatorKind::Mame},
        {"mame0251", EmulatorKind::Mame},
        {"/usr/bin/atari800", EmulatorKind::Atari800},
        {"ATARI800.EXE", EmulatorKind::Atari800},
        {"Altirra64.exe", EmulatorKind::Altirra},
        {"altirra.exe", EmulatorKind::Altirra},
        {"/usr/games/5200", EmulatorKind::Original},
        {"5200.exe", EmulatorKind::Original},
        {"/usr/bin/retroarch", EmulatorKind::Original},
        // The folder's name does not count.
        {"/opt/mame/5200", EmulatorKind::Original},
    };
    for (const ProgramKind& c : cases)
        EXPECT_EQ(core::kindOfProgram(c.path), c.kind) << c.path;
}

// The round trip also proves the words distinct: if two kinds shared one, reading it back could
// give only one of them and the other would fail.
TEST(EmulatorKinds, EachKindHasAStoreWordOfItsOwn)
{
    for (const EmulatorKind kind : core::kEmulatorKinds)
        EXPECT_EQ(core::kindOfKeyword(core::kindKeyword(kind)), kind) << core::kindKeyword(kind);
    // Stored words are matched by exact case, unlike program names, and an unknown or empty word
    // gives nothing instead of falling back to Original, so the caller can tell that no kind was
    // stored.
    EXPECT_EQ(core::kindOfKeyword("MAME"), std::nullopt);
    EXPECT_EQ(core::kindOfKeyword(""), std::nullopt);
    EXPECT_EQ(core::kindOfKeyword("stella"), std::nullopt);
}

} // namespace
