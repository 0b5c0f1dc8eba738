// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/records/ConfigRecord.h"

#include <functional>
#include <string>

namespace core {

class RecordFile;

// What a ROM folder holds, as far as the choice of its settings file goes.
struct FolderSettings
{
    bool hasOwnFile = false;     // Quorvelin5200.cfg is there
    bool holdsRomImages = false; // something the ROM list would show
    bool takesOwnFile =
        false; // it takes its Quorvelin5200.cfg from the safe save (folderTakesFile)
    bool hasUserRecord = false;   // a per-user record for this folder was saved before
    bool hasUserSettings = false; // the per-user settings file exists
};

// Where a folder's settings are read at start and written at close.
struct SettingsPlace
{
    std::string load; // the file whose records are applied at start; a missing one loads nothing
    std::string save; // the file the close writes
    // The folder's own file is made empty at start when missing, and held open (as it always
    // was in a ROM folder).
    bool createAtStart = false;
    // A per-user record that the save makes stale: removed once the save has succeeded.
    std::string superseded;
};

// The per-user settings file in userFolder: what a folder without a file of its own starts from.
std::string userSettingsPath(const std::string& userFolder);

// The per-user record of one folder (by its full path) that takes no settings file of its own.
// Named by a hash of the path, so that any folder has a short file name.
std::string folderRecordPath(const std::string& userFolder, const std::string& folder);

// The rules, with folder the current directory's full path and userFolder the per-user place
// (empty where there is none: then every folder keeps its own file, as a ROM folder always did).
// - A ROM folder (its own file or ROM images) that takes a file keeps its own: created at start,
//   written at close. It starts from the per-user settings when it has no file yet, so options
//   chosen before carry into it.
// - One that refuses a file (read-only, someone else's) is saved to its per-user record, and
//   read from that record once there is one: the record is newer than the folder's file, which
//   nothing here could change.
// - Any other folder gets no file: it reads and writes the per-user settings file.
SettingsPlace settingsPlace(const FolderSettings& state, const std::string& folder,
                            const std::string& userFolder);

// What the file system says now about the current directory (folder is its full path), asked
// without writing anything.
FolderSettings inspectFolderSettings(const std::string& folder, const std::string& userFolder);

// The settings load from place: the folder's own file is created when the place says so (and
// left open in file), then every whole record of place.load is read into record and applied
// before the next is read.
void loadSettings(RecordFile& file, const SettingsPlace& place, TConfigRecord& record,
                  const std::function<void(const TConfigRecord&)>& apply);

// The same place named from anywhere: its files' names relative to folder made full paths.
SettingsPlace placeIn(const SettingsPlace& place, const std::string& folder);

// Writes record to place.save with the safe save (making the per-user folders first when
// missing), then removes the record it supersedes.
void saveSettings(const SettingsPlace& place, const TConfigRecord& record);

} // namespace core
