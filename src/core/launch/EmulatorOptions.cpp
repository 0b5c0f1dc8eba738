// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/launch/EmulatorOptions.h"

namespace core {
namespace {

constexpr OptionEquivalent none{};

constexpr OptionEquivalent pass(const char* word = nullptr, const char* value = nullptr)
{
    return {true, {word, value}};
}

constexpr NumberEquivalent noNumber{};

constexpr NumberEquivalent asTyped(const char* word)
{
    return {true, word, false, 0, 0};
}

constexpr NumberEquivalent ranged(const char* word, int smallest, int largest)
{
    return {true, word, true, smallest, largest};
}

// From each emulator's own documentation and from running it (MAME: -showusage, and the tests'
// runs of Debian's MAME). Switches in the order of kSwitches: -pengo, -cal, -bb, -nosound,
// -limit, -nostick, -modex, -debug.
constexpr KindOptions kTable[] = {
    {EmulatorKind::Original,
     {},
     nullptr,
     nullptr,
     {pass("-control=key"), pass("-control=sticka"), pass("-control=stickd"),
      pass("-control=mouse")},
     {pass("-pengo"), pass("-cal"), pass("-bb"), pass("-nosound"), pass("-limit"), pass("-nostick"),
      pass("-modex"), pass("-debug")},
     {asTyped("-mouse="), asTyped("-frame="), asTyped("-top=")}},
    // MAME reads the keyboard always; its a5200 tells Bounty Bob's cartridge by its size.
    {EmulatorKind::Mame,
     {"a5200"},
     "-cart",
     nullptr,
     {pass(), pass("-joystick"), pass("-joystick"), pass("-mouse")},
     {none, none, none, pass("-sound", "none"), pass("-throttle"), pass("-nojoystick"), none,
      pass("-debug")},
     {noNumber, ranged("-frameskip", 0, 10), noNumber}},
    // atari800's own -bb is another device (a hard disk interface), never Bounty Bob; it keeps
    // real speed unless told -turbo, so there is no option to limit it.
    {EmulatorKind::Atari800,
     {"-5200"},
     "-cart",
     "-cart-type",
     {pass(), pass(), pass(), pass("-mouse", "pad")},
     {none, none, none, pass("-nosound"), none, pass("-nojoystick"), none, none},
     {noNumber, ranged("-refresh", 1, 255), noNumber}},
    // Altirra sets its controllers in its own window.
    {EmulatorKind::Altirra,
     {"/hardware:5200", "/kernel:5200"},
     "/cart",
     "/cartmapper",
     {none, none, none, none},
     {none, none, none, none, none, none, none, pass("/debug")},
     {noNumber, noNumber, noNumber}},
    // The template is the whole command line.
    {EmulatorKind::Own,
     {},
     nullptr,
     nullptr,
     {none, none, none, none},
     {none, none, none, none, none, none, none, none},
     {noNumber, noNumber, noNumber}},
};
static_assert(std::size(kTable) == kEmulatorKinds.size());

constexpr bool isInKindOrder()
{
    for (std::size_t i = 0; i < std::size(kTable); ++i)
        if (kTable[i].kind != kEmulatorKinds[i])
            return false;
    return true;
}
static_assert(isInKindOrder());

} // namespace

const KindOptions& kindOptions(EmulatorKind kind)
{
    return kTable[std::size_t(kind)];
}

} // namespace core
