// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/user/SettingsPlace.h"

#include "core/files/AtomicSave.h"
#include "core/files/DirectoryListing.h"
#include "core/files/PathNames.h"
#include "core/files/RecordFile.h"
#include "core/files/SaveAccess.h"
#include "core/files/SystemFile.h"
#include "core/records/RecordReading.h"
#include "core/records/SettingsRecord.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace core {
namespace {

// FNV-1a: stable across builds and platforms, so a record is found again after an update.
std::uint64_t pathHash(const std::string& path)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : path) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

} // namespace

std::string userSettingsPath(const std::string& userFolder)
{
    return joinPath(userFolder, kSettingsFileName);
}

std::string folderRecordPath(const std::string& userFolder, const std::string& folder)
{
    char name[32];
    std::snprintf(name, sizeof(name), "%016llx.cfg",
                  static_cast<unsigned long long>(pathHash(folder)));
    return joinPath(joinPath(userFolder, "folders"), name);
}

SettingsPlace settingsPlace(const FolderSettings& state, const std::string& folder,
                            const std::string& userFolder)
{
    const std::string own = kSettingsFileName;
    if (userFolder.empty())
        return {own, own, true, {}};
    const std::string userSettings = userSettingsPath(userFolder);
    const std::string userRecord = folderRecordPath(userFolder, folder);
    if (!state.hasOwnFile && !state.holdsRomImages)
        return {userSettings, userSettings, false, {}};

    const std::string fromBefore =
        state.hasOwnFile ? own : (state.hasUserSettings ? userSettings : own);
    const std::string load = state.hasUserRecord ? userRecord : fromBefore;
    if (state.takesOwnFile)
        return {load, own, true, state.hasUserRecord ? userRecord : std::string()};
    return {load, userRecord, false, {}};
}

FolderSettings inspectFolderSettings(const std::string& folder, const std::string& userFolder)
{
    FolderSettings state;
    // Whatever has the settings file's name (a folder, a link that leads nowhere) makes this a
    // folder that keeps its own: the load and save then report what is wrong with it.
    std::error_code error;
    state.hasOwnFile = std::filesystem::exists(
        std::filesystem::symlink_status(std::filesystem::u8path(kSettingsFileName), error));
    state.holdsRomImages = holdsMatchingFile(".", kRomImageMask);
    state.takesOwnFile = folderTakesFile(kSettingsFileName);
    if (!userFolder.empty()) {
        state.hasUserRecord = RecordFile::exists(folderRecordPath(userFolder, folder));
        state.hasUserSettings = RecordFile::exists(userSettingsPath(userFolder));
    }
    return state;
}

void loadSettings(RecordFile& file, const SettingsPlace& place, TConfigRecord& record,
                  const std::function<void(const TConfigRecord&)>& apply)
{
    if (place.createAtStart && place.load == place.save) {
        loadSettingsRecords(file, place.save, record, apply);
        return;
    }
    if (place.createAtStart) {
        file.bind(place.save);
        if (!file.exists())
            file.create(sizeof(record));
    }
    RecordFile source;
    source.bind(place.load);
    if (!source.exists())
        return;
    source.openForReading(sizeof(record));
    while (!source.eof()) {
        source.read(&record);
        apply(record);
    }
    source.close();
}

SettingsPlace placeIn(const SettingsPlace& place, const std::string& folder)
{
    const auto full = [&](const std::string& name) {
        return name.empty() || std::filesystem::u8path(name).is_absolute() ? name
                                                                           : joinPath(folder, name);
    };
    return {full(place.load), full(place.save), place.createAtStart, full(place.superseded)};
}

void saveSettings(const SettingsPlace& place, const TConfigRecord& record)
{
    if (!place.createAtStart)
        makeFolders(parentDirectory(place.save));
    replaceFileContents(place.save, &record, sizeof(record));
    if (!place.superseded.empty())
        removeFile(place.superseded);
}

} // namespace core
