// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/user/IdentifiedImages.h"

#include "ReportedLines.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using testsupport::ReportedLines;
using testsupport::TempDir;

// Checks the store that remembers which cartridge each image file was identified as, so that a
// file need not be read again. A result is found by path and by the file's stamp, and it holds
// only for the list it was made with. The tests load first, name the list, remember results and
// then save; a second object on the same folder shows what was kept. All of them share this one
// fixed stamp.
core::FileStamp stamp()
{
    core::FileStamp stamp;
    stamp.device = 7;
    stamp.file = 1234;
    stamp.size = 16384;
    stamp.modified = 1700000000123456789;
    stamp.changed = 1700000000123456789;
    return stamp;
}

// An empty name and no result are different answers: "" means the image was read and not
// recognised, while std::nullopt means it still has to be read. The tab in one path must survive a
// file whose fields are themselves separated by tabs.
TEST(IdentifiedImages, KeptForTheNextStartWithEachImagesStamp)
{
    TempDir root;
    const std::string user = root.file("quorvelin5200");
    ReportedLines reports;
    {
        core::IdentifiedImages images(user);
        images.load();
        images.useList("list-1");
        images.remember("/roms/pengo.bin", stamp(), "pengo");
        images.remember("/roms/tab\tname.bin", stamp(), ""); // read, not known
        images.save();
    }
    core::IdentifiedImages images(user);
    images.load();
    EXPECT_EQ(images.list(), "list-1");
    EXPECT_EQ(images.find("/roms/pengo.bin", stamp()), "pengo");
    EXPECT_EQ(images.find("/roms/tab\tname.bin", stamp()), "");
    EXPECT_EQ(images.find("/roms/other.bin", stamp()), std::nullopt);
    EXPECT_FALSE(images.changed());
    EXPECT_TRUE(reports.lines.empty());
}

TEST(IdentifiedImages, AnImageOfAnotherStampIsReadAgain)
{
    TempDir root;
    core::IdentifiedImages images(root.file("user"));
    images.load();
    images.useList("list-1");
    images.remember("/roms/pengo.bin", stamp(), "pengo");
    const struct
    {
        const char* what;
        // Each case changes one field of a fresh copy of the stamp, so a failure points to the
        // field that was not compared.
        void (*change)(core::FileStamp&);
    } cases[] = {
        {"touched", [](core::FileStamp& s) { s.modified += 1; }},
        {"another size", [](core::FileStamp& s) { s.size = 32768; }},
        {"another inode", [](core::FileStamp& s) { s.file += 1; }},
        {"another disk", [](core::FileStamp& s) { s.device += 1; }},
    };
    for (const auto& c : cases) {
        core::FileStamp other = stamp();
        c.change(other);
        EXPECT_EQ(images.find("/roms/pengo.bin", other), std::nullopt) << c.what;
    }
}

TEST(IdentifiedImages, AnotherListForgetsEveryResultNotKnownOnesToo)
{
    TempDir root;
    const std::string user = root.file("user");
    {
        core::IdentifiedImages images(user);
        images.load();
        images.useList("mame-data 0.251");
        images.remember("/roms/new.bin", stamp(), "");
        images.remember("/roms/pengo.bin", stamp(), "pengo");
        images.save();
    }
    core::IdentifiedImages images(user);
    images.load();
    // Naming the same list again keeps the results and leaves nothing to save. Only the different
    // name below drops them and marks the store as changed.
    images.useList("mame-data 0.251");
    EXPECT_EQ(images.find("/roms/new.bin", stamp()), "");
    EXPECT_FALSE(images.changed());
    images.useList("mame-data 0.260"); // a newer list may know what the old did not
    EXPECT_EQ(images.find("/roms/new.bin", stamp()), std::nullopt);
    EXPECT_EQ(images.find("/roms/pengo.bin", stamp()), std::nullopt);
    EXPECT_TRUE(images.changed());
}

TEST(IdentifiedImages, NoImageReadWritesNoFile)
{
    TempDir root;
    core::IdentifiedImages images(root.file("user"));
    images.load();
    images.useList("list-1");
    EXPECT_FALSE(images.changed());
    images.save();
    // The folder itself must not appear either, since root.file only names it and nothing was
    // worth saving.
    EXPECT_FALSE(std::filesystem::exists(root.file("user")));
}

TEST(IdentifiedImages, ADamagedFileIsSetAsideAndNothingIsKnown)
{
    TempDir root;
    std::filesystem::create_directories(root.file("user"));
    // The list line is well formed and only the image line is bad, yet the list name must come
    // back empty too: one bad line discards the whole file, and the problem is reported.
    root.write("user/known-images",
               "quorvelin5200 known-images 1\nlist\tL\n/roms/a.bin\tnot a size\t1\t2\t3\tpengo\n");
    ReportedLines reports;
    core::IdentifiedImages images(root.file("user"));
    images.load();
    EXPECT_EQ(images.size(), 0u);
    EXPECT_EQ(images.list(), "");
    EXPECT_FALSE(reports.lines.empty());
}

} // namespace
