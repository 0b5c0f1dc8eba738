// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/user/UserFile.h"

#include "core/files/AtomicSave.h"
#include "core/files/IoError.h"
#include "core/files/PathNames.h"
#include "core/files/SaveAccess.h"
#include "core/files/SystemFile.h"

#include <iostream>
#include <optional>
#include <utility>

namespace core {
namespace {

constexpr const char* kDamaged = ".damaged";
constexpr const char* kNewer = ".newer";
// Names tried for a file set aside before giving up: each earlier one is kept, never replaced.
constexpr int kMostSetAsideNames = 100;

UserFileReporter& currentReporter()
{
    static UserFileReporter reporter;
    return reporter;
}

void report(const std::string& line)
{
    if (const UserFileReporter& reporter = currentReporter())
        reporter(line);
    else
        std::cerr << "Quorvelin5200: " << line << std::endl;
}

// The whole file, or nothing when there is none; throws IoError when it cannot be read.
std::optional<std::string> readWhole(const std::string& path)
{
    SystemFile file;
    try {
        file = SystemFile::open(path, FileAccess::Read, FileCreation::OpenExisting);
    } catch (const IoError& error) {
        // 3: the per-user folder itself is missing, so nothing was kept yet.
        if (error.code() == IoCode::FileNotFound || error.code() == IoCode::InvalidFilename)
            return std::nullopt;
        throw;
    }
    std::string text;
    char buffer[65536];
    for (;;) {
        const std::size_t got = file.read(buffer, sizeof buffer);
        text.append(buffer, got);
        if (got < sizeof buffer)
            break;
    }
    file.close();
    return text;
}

std::string atLine(std::size_t line)
{
    return " at line " + std::to_string(line);
}

} // namespace

UserFileReporter setUserFileReporter(UserFileReporter reporter)
{
    return std::exchange(currentReporter(), std::move(reporter));
}

void reportUserFileLine(const std::string& line)
{
    report(line);
}

UserFile::UserFile(std::string userFolder, std::string store, int version)
    : folder_(std::move(userFolder)), store_(std::move(store)),
      path_(folder_.empty() ? std::string() : joinPath(folder_, store_)), version_(version)
{}

bool UserFile::read(const std::function<bool(StoreRecord&)>& accept)
{
    if (path_.empty())
        return false;
    std::optional<std::string> text;
    try {
        text = readWhole(path_);
    } catch (const IoError& error) {
        setAside(std::string("cannot be read (") + error.what() + ")", kDamaged);
        return false;
    }
    if (!text)
        return false;
    StoreContents contents = parseStoreText(*text, store_, version_);
    switch (contents.state) {
    case StoreContents::State::Newer:
        setAside("was written by a newer version (" + std::to_string(contents.version) + ")",
                 kNewer);
        return false;
    case StoreContents::State::Damaged:
        setAside("does not parse" + atLine(contents.badLine), kDamaged);
        return false;
    case StoreContents::State::Read:
        break;
    }
    for (std::size_t i = 0; i < contents.records.size(); ++i)
        if (!accept(contents.records[i])) {
            setAside("holds a record that makes no sense" + atLine(contents.recordLines[i]),
                     kDamaged);
            return false;
        }
    heldSuffix_ = nullptr; // whatever was in the way before reads well now
    return true;
}

void UserFile::write(const std::vector<StoreRecord>& records, int version)
{
    if (path_.empty())
        return;
    if (heldSuffix_) {
        // Tried again at each save: the folder may take the rename by now.
        std::string newPath;
        try {
            if (!moveAside(heldSuffix_, newPath))
                throw IoError(heldCode_);
            report(path_ + " set aside as " + newPath);
        } catch (const IoError& error) {
            if (error.code() != IoCode::FileNotFound) // gone meanwhile: nothing left to keep
                throw;
        }
        heldSuffix_ = nullptr;
    }
    (*prepareWrite(records, version))();
}

std::optional<PreparedWrite> UserFile::prepareWrite(const std::vector<StoreRecord>& records,
                                                    int version) const
{
    if (path_.empty() || heldSuffix_)
        return std::nullopt;
    return PreparedWrite{folder_, path_,
                         formatStoreText(store_, version == 0 ? version_ : version, records)};
}

void PreparedWrite::operator()() const
{
    makeFolders(folder);
    replaceFileContents(path, text.data(), text.size());
}

void UserFile::setAside(const std::string& why, const char* suffix)
{
    int code = IoCode::FileExists; // every name was taken
    try {
        std::string newPath;
        if (moveAside(suffix, newPath)) {
            heldSuffix_ = nullptr;
            report(path_ + " " + why + ": set aside as " + newPath);
            return;
        }
    } catch (const IoError& error) {
        code = error.code();
    }
    const bool reportedBefore = heldSuffix_ != nullptr;
    heldSuffix_ = suffix;
    heldCode_ = code;
    if (!reportedBefore)
        report(path_ + " " + why + ", and cannot be set aside (" + ioErrorText(code) +
               "): it is left as it is, and nothing is saved over it");
}

bool UserFile::moveAside(const char* suffix, std::string& newPath)
{
    for (int n = 1; n <= kMostSetAsideNames; ++n) {
        newPath = path_ + suffix + (n == 1 ? std::string() : "-" + std::to_string(n));
        if (renameWithoutReplacing(path_, newPath))
            return true;
    }
    return false;
}

} // namespace core
