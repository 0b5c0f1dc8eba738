// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/user/LastFolderOptions.h"

#include "core/user/OptionFields.h"

namespace core {

LastFolderOptions::LastFolderOptions(const std::string& userFolder)
    : file_(userFolder, "last-folder", 1)
{}

void LastFolderOptions::load()
{
    std::optional<FolderOptions> read;
    const bool whole = file_.read([&](StoreRecord& record) {
        if (read || record.size() != kOptionFieldCount + 1)
            return false;
        std::optional<OptionValues> values = optionsFromFields(record, 0);
        if (!values)
            return false;
        read = FolderOptions{std::move(*values), std::move(record[kOptionFieldCount])};
        return true;
    });
    options_ = whole ? std::move(read) : std::nullopt;
    changed_ = false;
}

void LastFolderOptions::remember(const FolderOptions& options)
{
    changed_ = changed_ || !options_ || options_->options != options.options ||
               options_->languageFile != options.languageFile;
    options_ = options;
}

void LastFolderOptions::save()
{
    if (!changed_ || !options_)
        return;
    file_.write({record()});
    changed_ = false;
}

std::optional<PreparedWrite> LastFolderOptions::prepareWrite() const
{
    if (!changed_ || !options_)
        return std::nullopt;
    return file_.prepareWrite({record()});
}

StoreRecord LastFolderOptions::record() const
{
    StoreRecord record;
    appendOptionFields(record, options_->options);
    record.push_back(options_->languageFile);
    return record;
}

} // namespace core
