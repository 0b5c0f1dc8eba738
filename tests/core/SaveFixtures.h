#pragma once

#include "core/AtomicSave.h"

#include <filesystem>
#include <set>
#include <string>

namespace testsupport {

// A settings file's worth of old bytes, and new ones that differ in every byte.
inline const std::string kOldRecord(117, 'o');
inline const std::string kNewRecord = std::string(116, 'n') + '\x01';

// The names in a directory, to show that a save left no other file behind.
inline std::set<std::string> entries(const std::string& directory)
{
    std::set<std::string> names;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::u8path(directory)))
        names.insert(entry.path().filename().u8string());
    return names;
}

inline void save(const std::string& name, const std::string& bytes)
{
    core::replaceFileContents(name, bytes.data(), bytes.size());
}

} // namespace testsupport
