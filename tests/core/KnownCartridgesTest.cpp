// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/known/CartridgeMatch.h"
#include "core/known/SlotLayout.h"
#include "core/known/SoftwareList.h"
#include "core/known/SoftwareListPlaces.h"

#include "support/FixtureImages.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace {

// Checks how a cartridge image is recognised from a software list. Pieces given by the list are
// joined into one entry with a size and a CRC-32 for the whole image. Matching picks candidates by
// those two values, then asks a digest function for each piece's SHA-1 to confirm one. The
// remaining tests cover CRCs computed in chunks, the slot names that give a layout, and the order
// in which list files are looked for.
std::uint32_t crcOf(const std::string& bytes)
{
    return core::continueCrc32(0, reinterpret_cast<const unsigned char*>(bytes.data()),
                               bytes.size());
}

core::KnownCartridge named(const char* shortName)
{
    core::KnownCartridge cartridge;
    cartridge.shortName = shortName;
    return cartridge;
}

// A digest that stands for SHA-1: the test gives each range of the image a name of its own.
using Digests = std::map<std::pair<std::uint64_t, std::uint64_t>, std::string>;
// The returned function holds its own copy of the map, so it stays valid after the argument is
// gone. A range that the map lacks gives "unknown", which equals no digest used in these lists, so
// asking for the wrong range fails the match.
core::PieceDigest digestOf(const Digests& digests)
{
    return [digests](std::uint64_t offset, std::uint64_t length) {
        const auto found = digests.find({offset, length});
        return found == digests.end() ? std::string("unknown") : found->second;
    };
}

// wholeImage sees only offsets, lengths and checksums, never the bytes, so the CRC of the whole
// must be combined from those of the pieces. That depends on their order, which is why they are
// given here as 0x4000, 0, 0x6000, 0x2000 and must come out sorted.
TEST(SoftwareList, PiecesMakeOneImageInOffsetOrderWithTheCrcOfTheWhole)
{
    const std::string image = testsupport::fixtureImage(4, 0x8000);
    std::vector<core::SoftwarePiece> pieces;
    for (const std::uint64_t at : {0x4000, 0x0000, 0x6000, 0x2000}) // as a list may give them
        pieces.push_back({at, 0x2000, crcOf(image.substr(at, 0x2000)), "sha" + std::to_string(at)});
    const std::optional<core::SoftwareEntry> entry = core::wholeImage(named("pieces"), pieces);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->size, 0x8000u);
    EXPECT_EQ(entry->crc, crcOf(image));
    ASSERT_EQ(entry->pieces.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(entry->pieces[i].offset, i * 0x2000);
}

TEST(SoftwareList, PiecesWithAGapOrAnOverlapMakeNoImage)
{
    // Pieces must cover the image from offset 0 without a break. The first piece here ends at
    // 0x2000, so a next one at 0x3000 leaves a gap and one at 0x1000 overlaps it.
    const struct
    {
        const char* what;
        std::vector<core::SoftwarePiece> pieces;
    } cases[] = {
        {"none", {}},
        {"a gap", {{0, 0x2000, 1, "a"}, {0x3000, 0x2000, 2, "b"}}},
        {"an overlap", {{0, 0x2000, 1, "a"}, {0x1000, 0x2000, 2, "b"}}},
        {"not from the start", {{0x2000, 0x2000, 1, "a"}}},
        {"an empty piece", {{0, 0, 1, "a"}}},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(core::wholeImage(named("x"), c.pieces)) << c.what;
}

TEST(CartridgeMatch, SizeAndCrcFindCandidatesThatTheShaOfEachPieceConfirms)
{
    core::SoftwareList list;
    list.add(*core::wholeImage(named("one"), {{0, 16384, 0x1234, "sha-one"}}));
    // The same size and CRC-32 as "one": a collision that only the SHA-1 tells apart.
    list.add(*core::wholeImage(named("collides"), {{0, 16384, 0x1234, "sha-collides"}}));
    // Two pieces of 8192 bytes make 16384, the same size as the other entries, so only the CRC
    // separates this one from them.
    list.add(*core::wholeImage(named("two"),
                               {{0, 8192, 0x1111, "sha-lo"}, {8192, 8192, 0x2222, "sha-hi"}}));
    // The CRC of the joined image follows from 0x1111 and 0x2222 and is written nowhere in the
    // test, so it is taken from the entry itself.
    const std::uint32_t twoCrc = list.named("two")->crc;

    const struct
    {
        const char* what;
        std::uint64_t size;
        std::uint32_t crc;
        Digests digests;
        const char* expected; // nullptr: not known
    } cases[] = {
        {"one piece", 16384, 0x1234, {{{0, 16384}, "sha-one"}}, "one"},
        {"the second of a collision", 16384, 0x1234, {{{0, 16384}, "sha-collides"}}, "collides"},
        {"a CRC match whose SHA-1 differs", 16384, 0x1234, {{{0, 16384}, "sha-other"}}, nullptr},
        {"another size", 8192, 0x1234, {{{0, 8192}, "sha-one"}}, nullptr},
        {"another CRC", 16384, 0x4321, {{{0, 16384}, "sha-one"}}, nullptr},
        {"every piece confirmed",
         16384,
         twoCrc,
         {{{0, 8192}, "sha-lo"}, {{8192, 8192}, "sha-hi"}},
         "two"},
        {"one piece of two differs",
         16384,
         twoCrc,
         {{{0, 8192}, "sha-lo"}, {{8192, 8192}, "sha-x"}},
         nullptr},
    };
    for (const auto& c : cases) {
        const core::SoftwareEntry* found =
            core::matchImage(list, c.size, c.crc, digestOf(c.digests));
        if (c.expected) {
            // The assertion ends the test on a null result, before the next line would dereference
            // it.
            ASSERT_NE(found, nullptr) << c.what;
            EXPECT_EQ(found->cartridge.shortName, c.expected) << c.what;
        } else {
            EXPECT_EQ(found, nullptr) << c.what;
        }
    }
    EXPECT_TRUE(list.hasImageSize(16384));
    EXPECT_FALSE(list.hasImageSize(4096));
}

TEST(CartridgeMatch, CrcOfChunksIsTheCrcOfTheWhole)
{
    const std::string image = testsupport::fixtureImage(2, 16384);
    std::uint32_t crc = 0;
    // Each call continues from the CRC returned by the last. std::min shortens the final chunk:
    // 16384 bytes make sixteen chunks of 1000 and one of 384.
    for (std::size_t at = 0; at < image.size(); at += 1000)
        crc = core::continueCrc32(crc, reinterpret_cast<const unsigned char*>(image.data() + at),
                                  std::min<std::size_t>(1000, image.size() - at));
    EXPECT_EQ(crc, crcOf(image));
    EXPECT_EQ(crcOf("123456789"), 0xcbf43926u); // the CRC-32's own check value
}

TEST(SlotLayout, TheListsSlotValuesNameTheLayouts)
{
    // Slot names are compared exactly, including case, and an unfamiliar one gives no layout
    // instead of a default.
    const struct
    {
        const char* slot;
        std::optional<core::CartridgeLayout> layout;
    } cases[] = {
        {"a5200", core::CartridgeLayout::OneChip},
        {"a5200_2chips", core::CartridgeLayout::TwoChips},
        {"a5200_bbsb", core::CartridgeLayout::BountyBob},
        {"a5200_future", std::nullopt},
        {"", std::nullopt},
        {"A5200", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::layoutOfSlot(c.slot), c.layout) << c.slot;
}

TEST(SoftwareListPlaces, BesideMameThenTheSystemsThenTheNamedFile)
{
#ifdef _WIN32
    // Windows has no system-wide places, so without MAME or a named file the expected list is
    // empty there.
    const std::vector<std::string> system;
    const std::string mame = "C:\\MAME\\mame.exe";
    const std::string beside = "C:\\MAME\\hash\\a5200.xml";
#else
    const std::vector<std::string> system = {"/usr/share/games/mame/hash/a5200.xml",
                                             "/usr/local/share/games/mame/hash/a5200.xml"};
    const std::string mame = "/opt/mame/mame";
    const std::string beside = "/opt/mame/hash/a5200.xml";
#endif
    // The order is part of the result: the hash folder next to the MAME program, then the system's
    // places, then the file named by the user.
    std::vector<std::string> all = {beside};
    all.insert(all.end(), system.begin(), system.end());
    all.push_back("named.xml");
    EXPECT_EQ(core::softwareListPlaces(mame, std::string("named.xml")), all);
    EXPECT_EQ(core::softwareListPlaces(std::nullopt, std::nullopt), system);
}

} // namespace
