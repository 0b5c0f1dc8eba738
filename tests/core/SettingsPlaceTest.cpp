// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/user/SettingsPlace.h"

#include "core/files/PathNames.h"
#include "core/files/RecordFile.h"
#include "core/records/SettingsRecord.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using core::FolderSettings;
using core::SettingsPlace;
using testsupport::readFile;
using testsupport::TempDir;

// The tests that use these two paths create nothing under them; they only compare the names that
// come back.
const std::string kUser = "/u/quorvelin5200";
const std::string kFolder = "/roms";

// Loading prefers the per-user record, then the folder's own file, then the per-user settings. A
// ROM folder without any of these still loads from its own name. Saving goes to the per-user
// settings if the folder has neither ROMs nor a file; otherwise to its own file if it takes one,
// else to the per-user record.
TEST(SettingsPlace, RulesByWhatTheFolderHolds)
{
    // The own file is a bare name, relative to the working directory, while the other two lie
    // under the per-user folder.
    const std::string own = core::kSettingsFileName;
    const std::string user = core::userSettingsPath(kUser);
    const std::string record = core::folderRecordPath(kUser, kFolder);
    struct
    {
        const char* what;
        FolderSettings state; // own file, ROMs, takes a file, per-user record, per-user settings
        // In order: load, save, createAtStart, superseded. In these rows createAtStart is true
        // exactly when saves go to the folder's own file, and superseded is set only when the
        // record is loaded but the save goes elsewhere.
        SettingsPlace expected;
    } const cases[] = {
        {"ROM folder with its file", {true, true, true, false, true}, {own, own, true, {}}},
        {"settings file without ROMs", {true, false, true, false, false}, {own, own, true, {}}},
        {"first start in a ROM folder", {false, true, true, false, false}, {own, own, true, {}}},
        {"ROM folder after options chosen elsewhere",
         {false, true, true, false, true},
         {user, own, true, {}}},
        {"folder with neither ROMs nor a file",
         {false, false, true, false, true},
         {user, user, false, {}}},
        {"read-only folder with its file",
         {true, true, false, false, true},
         {own, record, false, {}}},
        {"read-only folder saved before",
         {true, true, false, true, true},
         {record, record, false, {}}},
        {"read-only ROM folder without a file",
         {false, true, false, false, true},
         {user, record, false, {}}},
        {"read-only ROM folder, nothing chosen yet",
         {false, true, false, false, false},
         {own, record, false, {}}},
        {"read-only folder without ROMs",
         {false, false, false, false, false},
         {user, user, false, {}}},
        {"folder writable again after a per-user save",
         {true, true, true, true, true},
         {record, own, true, record}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SettingsPlace place = core::settingsPlace(c.state, kFolder, kUser);
        EXPECT_EQ(place.load, c.expected.load);
        EXPECT_EQ(place.save, c.expected.save);
        EXPECT_EQ(place.createAtStart, c.expected.createAtStart);
        EXPECT_EQ(place.superseded, c.expected.superseded);
    }
}

TEST(SettingsPlace, WithoutAPerUserPlaceEveryFolderKeepsItsOwnFile)
{
    for (const bool roms : {false, true}) {
        // An empty per-user path overrides the other rules: even a folder that takes no file and
        // has no ROMs is sent to its own file, as there is nowhere else to go.
        const SettingsPlace place =
            core::settingsPlace({false, roms, false, false, false}, kFolder, "");
        EXPECT_EQ(place.load, core::kSettingsFileName);
        EXPECT_EQ(place.save, core::kSettingsFileName);
        EXPECT_TRUE(place.createAtStart);
    }
}

TEST(SettingsPlace, EachFolderHasARecordOfItsOwn)
{
    const std::string a = core::folderRecordPath(kUser, "/roms/a");
    EXPECT_NE(a, core::folderRecordPath(kUser, "/roms/b"));
    // The same folder must give the same name each time, or a saved record could not be found
    // again.
    EXPECT_EQ(a, core::folderRecordPath(kUser, "/roms/a"));
    const std::string records = core::joinPath(kUser, "folders");
    // rfind with position 0 matches only at the start, so this is a prefix test.
    EXPECT_EQ(a.rfind(records, 0), 0u) << a;
    // Only the length is compared: sixteen characters and ".cfg", whatever the folder's path.
    EXPECT_EQ(a.size(), core::joinPath(records, "0123456789abcdef.cfg").size()) << a;
}

// Top serves as a marker: each save in a test uses another value, so the value loaded tells which
// save it came from.
core::TConfigRecord recordWithTop(std::uint8_t top)
{
    core::TConfigRecord record{};
    record.Top = top;
    return record;
}

// The load and save on real files: what a save writes is what the next load reads.
class SettingsPlaceFiles : public ::testing::Test
{
protected:
    TempDir folder;
    TempDir config;
    // Members are initialised in declaration order, so folder must come before cwd, and config
    // before user. The own file's bare name resolves inside folder.
    testsupport::CurrentDirectory cwd{folder.path()};
    std::string user = config.file("quorvelin5200");

    // Returns one Top per applied record, so an empty result means nothing was stored. The caller
    // supplies the file and can then check whether the load left it open.
    std::vector<int> loadedTops(const SettingsPlace& place, core::RecordFile& file)
    {
        std::vector<int> tops;
        core::TConfigRecord record{};
        core::loadSettings(file, place, record,
                           [&](const core::TConfigRecord& r) { tops.push_back(r.Top); });
        return tops;
    }
};

TEST_F(SettingsPlaceFiles, FolderWithoutROMsGetsNoFileAndSavesPerUser)
{
    // The folder is still empty, so both load and save point at the per-user settings.
    SettingsPlace place =
        core::settingsPlace(core::inspectFolderSettings(folder.path(), user), folder.path(), user);
    core::RecordFile file;
    EXPECT_TRUE(loadedTops(place, file).empty());
    core::saveSettings(place, recordWithTop(30));
    // Neither the load nor the save may leave a file in a folder without ROMs.
    EXPECT_FALSE(core::RecordFile::exists(folder.file(core::kSettingsFileName)));
    EXPECT_EQ(readFile(core::userSettingsPath(user)).size(), sizeof(core::TConfigRecord));

    // A ROM folder chosen next starts from those options and gets its own file at once.
    folder.write("game.a52", "x");
    // The place is worked out again because it is a result of the earlier look at the folder. Now
    // there are ROMs and per-user settings but no own file, so it loads from one and saves to the
    // other.
    place =
        core::settingsPlace(core::inspectFolderSettings(folder.path(), user), folder.path(), user);
    core::RecordFile second;
    EXPECT_EQ(loadedTops(place, second), std::vector<int>{30});
    // The load created the own file empty; the 30 came from the per-user settings and is not
    // copied over until a save.
    EXPECT_EQ(readFile(folder.file(core::kSettingsFileName)), "");
    core::saveSettings(place, recordWithTop(40));
    EXPECT_EQ(static_cast<unsigned char>(readFile(
                  folder.file(core::kSettingsFileName))[offsetof(core::TConfigRecord, Top)]),
              40);
}

TEST_F(SettingsPlaceFiles, PerUserRecordWinsOverTheFoldersOwnFileAndGoesOnceSavedThere)
{
    const core::TConfigRecord stale = recordWithTop(10);
    folder.write(core::kSettingsFileName,
                 std::string(reinterpret_cast<const char*>(&stale), sizeof(stale)));
    // As a read-only folder saves: to its per-user record.
    const SettingsPlace refused =
        core::settingsPlace({true, false, false, false, false}, folder.path(), user);
    core::saveSettings(refused, recordWithTop(20));
    EXPECT_EQ(readFile(folder.file(core::kSettingsFileName)).size(), sizeof(stale));

    const SettingsPlace next =
        core::settingsPlace(core::inspectFolderSettings(folder.path(), user), folder.path(), user);
    core::RecordFile file;
    // 20 is the per-user record and 10 the stale own file, so the record wins.
    EXPECT_EQ(loadedTops(next, file), std::vector<int>{20});
    EXPECT_FALSE(file.isOpen()); // the folder's own file exists: nothing to create
    // This save writes the own file and removes the superseded record. If the record stayed, the
    // next load would bring back 20 instead of 25.
    core::saveSettings(next, recordWithTop(25));
    EXPECT_FALSE(core::RecordFile::exists(core::folderRecordPath(user, folder.path())));
    core::RecordFile again;
    EXPECT_EQ(loadedTops(core::settingsPlace(core::inspectFolderSettings(folder.path(), user),
                                             folder.path(), user),
                         again),
              std::vector<int>{25});
}

} // namespace
