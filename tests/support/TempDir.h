// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace testsupport {

// A fresh directory under the system's temporary directory, removed with everything in it when
// the object goes. The constructor fails the test loudly if it cannot make one.
class TempDir
{
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const;

    // Writes bytes to name inside the directory and returns its full path.
    std::string write(const std::string& name, const std::string& bytes,
                      bool executable = false) const;

private:
    std::string path_;
};

// Reads a whole file as bytes; empty when it cannot be read.
std::string readFile(const std::string& path);

// Makes the settings file at path one that no save can replace: a folder in its place, or on
// Windows, where the running program holds the file open, the file made read-only (a TempDir
// still removes it).
void blockSaving(const std::string& path);

// Changes the current directory for the lifetime of the object and restores it afterwards.
class CurrentDirectory
{
public:
    explicit CurrentDirectory(const std::string& path);
    ~CurrentDirectory();
    CurrentDirectory(const CurrentDirectory&) = delete;
    CurrentDirectory& operator=(const CurrentDirectory&) = delete;

private:
    std::string previous_;
};

} // namespace testsupport
