// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/records/ConfigRecord.h"
#include "core/records/SettingsRecord.h"
#include "core/user/LastFolderOptions.h"

#include <optional>
#include <string>

namespace core {
struct FolderSettings;
}

// A folder with no settings of its own (no settings file, no per-user record for it) opens with
// the options of the folder used last: the device, the eight switches, the three numbers and the
// language. They are remembered at every save of a folder's settings that succeeds. A folder
// with settings of its own opens with them, as always. They come before the per-user settings
// file that such a folder would otherwise start from (see SettingsPlace.h), which stays the
// start of a user who has no last folder yet, and the file of folders that take none.
class LastFolderDefaults
{
public:
    explicit LastFolderDefaults(const std::string& userFolder);

    // The last folder's options for a folder in state; nothing when it has settings of its own
    // or no folder was saved before. The per-user file is read only when it is asked for.
    std::optional<core::FolderOptions> forFolder(const core::FolderSettings& state);
    // The device and the language of options, put into record as a load would put them.
    static void putInto(const core::FolderOptions& options, core::TConfigRecord& record);

    // The folder's options as saved: record as written, folder as the controls held them.
    void remember(const core::TConfigRecord& record, const core::OptionValues& folder);
    // Writes them when they changed; throws IoError when the per-user folder takes no file.
    void save();
    // What save would write, for a writer of its own; nothing when nothing changed.
    std::optional<core::PreparedWrite> prepareWrite() const { return store_.prepareWrite(); }

private:
    void load();

    core::LastFolderOptions store_;
    bool loaded_ = false;
};
