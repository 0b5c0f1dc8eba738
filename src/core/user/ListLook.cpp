// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/user/ListLook.h"

namespace core {
namespace {

// Stores a two-way choice for the ROM list as one of two words, held in memory as a flag. load,
// save and prepareWrite share these words, so changing one makes files already written unreadable
// to load.
constexpr const char* kTitles = "titles";
constexpr const char* kFileNames = "file-names";

} // namespace

ListLook::ListLook(const std::string& userFolder) : file_(userFolder, "list", 1) {}

void ListLook::load()
{
    std::optional<bool> read;
    const bool whole = file_.read([&](StoreRecord& record) {
        if (read || record.size() != 1 || (record[0] != kTitles && record[0] != kFileNames))
            return false;
        read = record[0] == kFileNames;
        return true;
    });
    // A missing record or a refused file both come out as false, meaning titles.
    fileNames_ = whole && read.value_or(false);
    changed_ = false;
}

void ListLook::remember(bool fileNames)
{
    changed_ = changed_ || fileNames_ != fileNames;
    fileNames_ = fileNames;
}

void ListLook::save()
{
    if (!changed_)
        return;
    file_.write({{fileNames_ ? kFileNames : kTitles}});
    changed_ = false;
}

std::optional<PreparedWrite> ListLook::prepareWrite() const
{
    if (!changed_)
        return std::nullopt;
    // The change mark stays set here, so a later save still writes the choice.
    return file_.prepareWrite({{fileNames_ ? kFileNames : kTitles}});
}

} // namespace core
