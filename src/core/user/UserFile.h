// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/user/StoreText.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace core {

// Where reports about per-user files go, one line each without its line end: standard error,
// after the program's name, unless a test puts its own in place.
using UserFileReporter = std::function<void(const std::string& line)>;

// Puts reporter in place and returns the one before; an empty one restores standard error.
UserFileReporter setUserFileReporter(UserFileReporter reporter);
// Tells line as the reports about per-user files are told: for what a store reads but does not
// set aside.
void reportUserFileLine(const std::string& line);

// A store's new contents, made on the store's thread and written on any: the per-user folder
// made when missing, then the file replaced by the safe save. Throws IoError as write does.
struct PreparedWrite
{
    std::string folder;
    std::string path;
    std::string text;

    void operator()() const;
};

// One store file in the per-user folder, with the rules that every store follows:
// - it is written whole by the safe save, the per-user folder made when missing;
// - it is read in full or not at all;
// - a file that cannot be read, does not parse or was written by a newer version is set aside
//   under a name that replaces nothing ("name.damaged", "name.damaged-2", ...; "name.newer",
//   ...), reported once, and the store goes on with its defaults. It is never written over
//   unread: where it cannot be set aside, the store's saves fail instead.
class UserFile
{
public:
    // store is the file's name in userFolder and what its first line names (see StoreText.h).
    // An empty userFolder is no place at all: nothing is read, and writing does nothing.
    UserFile(std::string userFolder, std::string store, int version);

    const std::string& path() const { return path_; }

    // Hands each record of the file to accept, in the file's order, and returns true when every
    // one was handed and accepted. Returns false without handing any when there is no file, and
    // false when the file is set aside as above, which accept refusing a record (its line is
    // reported) leads to too. A store keeps what accept gathered only when read returns true.
    bool read(const std::function<bool(StoreRecord&)>& accept);

    // Replaces the file with these records, marked with version (0: the newest this store reads,
    // given to the constructor); a store writes an older one where its records need nothing newer,
    // so that an older launcher still reads them. Throws IoError when the per-user folder or the
    // file cannot be written, or when a damaged file is still in the way.
    void write(const std::vector<StoreRecord>& records, int version = 0);
    // What write would write, for a writer of its own; nothing where there is no place, or
    // where a damaged file is still in the way (only write may set it aside).
    std::optional<PreparedWrite> prepareWrite(const std::vector<StoreRecord>& records,
                                              int version = 0) const;

private:
    void setAside(const std::string& why, const char* suffix);
    bool moveAside(const char* suffix, std::string& newPath);

    std::string folder_;
    std::string store_;
    std::string path_;
    int version_;
    // A damaged file that could not be set aside: reported once, and the code that kept it.
    const char* heldSuffix_ = nullptr;
    int heldCode_ = 0;
};

} // namespace core
