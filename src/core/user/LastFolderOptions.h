// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/records/SettingsRecord.h"
#include "core/user/UserFile.h"

#include <optional>
#include <string>

namespace core {

// What a folder with no settings file of its own starts from: the options of the folder used
// last, and its language.
struct FolderOptions
{
    OptionValues options;
    std::string languageFile; // the language file's path as the program names it; empty: none
};

// The last folder's options, kept per user. The file "last-folder" in the per-user folder holds
// one record: the options' fields (OptionFields.h), then the language file.
class LastFolderOptions
{
public:
    explicit LastFolderOptions(const std::string& userFolder);

    // Reads the options kept before; none when there are none (or the file is set aside).
    void load();
    const std::optional<FolderOptions>& options() const { return options_; }
    void remember(const FolderOptions& options);
    // Writes the options when they changed since they were read or last saved. Throws IoError
    // when the per-user folder cannot be written; the options stay, and the next save tries
    // again.
    void save();
    // What save would write, for a writer of its own; nothing when nothing changed.
    std::optional<PreparedWrite> prepareWrite() const;

private:
    StoreRecord record() const;

    UserFile file_;
    std::optional<FolderOptions> options_;
    bool changed_ = false;
};

} // namespace core
