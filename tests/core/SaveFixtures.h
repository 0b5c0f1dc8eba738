// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FileOutcome.h"
#include "core/files/AtomicSave.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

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

// A save that must be refused: the name saved to, and the code and text it fails with.
struct RefusedSave
{
    const char* label;
    std::string name;
    int code;
    const char* text;
};

// Saves to c.name in dir, where "ro.cfg" holds kOldRecord and cannot be written and "dir.cfg" is
// an empty folder, and checks that the save fails as c says and changes nothing in dir.
inline void expectRefusedAndUntouched(const RefusedSave& c, const TempDir& dir)
{
    const std::set<std::string> before = entries(dir.path());

    const IoOutcome outcome = ioOutcomeOf([&] { save(c.name, kNewRecord); });

    EXPECT_EQ(outcome.code, c.code);
    EXPECT_EQ(outcome.text, c.text);
    EXPECT_EQ(entries(dir.path()), before);
    EXPECT_EQ(readFile(dir.file("ro.cfg")), kOldRecord);
    EXPECT_TRUE(std::filesystem::is_empty(std::filesystem::u8path(dir.file("dir.cfg"))));
}

} // namespace testsupport
