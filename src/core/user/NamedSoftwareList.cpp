// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/user/NamedSoftwareList.h"

namespace core {

// Keeps one path between runs, read by load, replaced by name and handed out for writing by
// prepareWrite. An empty path in the file is refused by load.
NamedSoftwareList::NamedSoftwareList(const std::string& userFolder)
    : file_(userFolder, "software-list", 1)
{}

void NamedSoftwareList::load()
{
    std::optional<std::string> read;
    const bool whole = file_.read([&](StoreRecord& record) {
        if (read || record.size() != 1 || record[0].empty())
            return false;
        read = std::move(record[0]);
        return true;
    });
    path_ = whole ? std::move(read) : std::nullopt;
    changed_ = false;
}

void NamedSoftwareList::name(const std::string& path)
{
    changed_ = changed_ || path_ != path;
    path_ = path;
}

std::optional<PreparedWrite> NamedSoftwareList::prepareWrite()
{
    if (!changed_ || !path_)
        return std::nullopt;
    // The mark drops as soon as a write is handed out, so the next call gives nothing until name
    // brings a different path.
    std::optional<PreparedWrite> write = file_.prepareWrite({{*path_}});
    if (write)
        changed_ = false;
    return write;
}

} // namespace core
