// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindow/LastFolderDefaults.h"

#include "core/launch/EmulatorCommand.h"
#include "core/user/SettingsPlace.h"

LastFolderDefaults::LastFolderDefaults(const std::string& userFolder) : store_(userFolder) {}

void LastFolderDefaults::load()
{
    // Read before the first write too: a damaged file is set aside, never written over unread.
    if (!loaded_)
        store_.load();
    loaded_ = true;
}

std::optional<core::FolderOptions> LastFolderDefaults::forFolder(const core::FolderSettings& state)
{
    if (state.hasOwnFile || state.hasUserRecord)
        return std::nullopt;
    load();
    return store_.options();
}

void LastFolderDefaults::putInto(const core::FolderOptions& options, core::TConfigRecord& record)
{
    const int device = options.options.controlIndex;
    record.Control.assign(device >= 0 && device < int(core::kControlKeywords.size())
                              ? core::kControlKeywords[std::size_t(device)]
                              : "");
    // A path the record cannot hold leaves the language to the locale, as no language would.
    const auto language = options.languageFile.empty()
                              ? std::nullopt
                              : core::storableLanguagePath(options.languageFile);
    record.LanguageFile.assign(language.value_or(""));
}

void LastFolderDefaults::remember(const core::TConfigRecord& record,
                                  const core::OptionValues& folder)
{
    load();
    // The numbers as the folder's next start shows them; the switches the record lacks from the
    // controls.
    core::OptionValues options = core::applyLoadedRecord(record, folder);
    options.controlIndex = core::controlIndexOf(record.Control.text());
    store_.remember({options, core::languageFilePath(record)});
}

void LastFolderDefaults::save()
{
    store_.save();
}
