// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/RecordFile.h"

#include "core/files/IoError.h"

#include <cstring>
#include <stdexcept>
#include <vector>

namespace core {

void RecordFile::bind(const std::string& name)
{
    file_ = SystemFile();
    state_ = State::Closed;
    name_ = name;
}

bool RecordFile::exists(const std::string& name)
{
    if (name.empty() || name.size() > kMaxFileNameLength)
        return false;
    return isExistingNonDirectory(name);
}

void RecordFile::checkName() const
{
    if (name_.size() > kMaxFileNameLength)
        throw IoError(IoCode::InvalidFilename);
}

void RecordFile::openExisting(std::size_t recordSize)
{
    open(recordSize, FileAccess::ReadWrite, FileCreation::OpenExisting);
}

void RecordFile::openForReading(std::size_t recordSize)
{
    open(recordSize, FileAccess::Read, FileCreation::OpenExisting);
}

void RecordFile::createExclusive(std::size_t recordSize)
{
    open(recordSize, FileAccess::ReadWrite, FileCreation::CreateNew);
}

void RecordFile::create(std::size_t recordSize)
{
    if (!startOpening(recordSize))
        return;
    SystemFile file = SystemFile::open(name_, FileAccess::ReadWrite, FileCreation::OpenOrCreate);
    // An existing file is emptied only once it has passed the checks, so that a refused create
    // loses nothing.
    if (!file.created())
        file.resize(0);
    file_ = std::move(file);
    state_ = State::Open;
}

bool RecordFile::startOpening(std::size_t recordSize)
{
    if (recordSize == 0)
        throw std::invalid_argument("record size 0");
    file_ = SystemFile();
    state_ = State::Closed;
    checkName();
    recordSize_ = recordSize;
    if (name_.empty()) {
        state_ = State::OpenWithoutHandle;
        return false;
    }
    return true;
}

void RecordFile::open(std::size_t recordSize, FileAccess access, FileCreation creation)
{
    if (!startOpening(recordSize))
        return;
    file_ = SystemFile::open(name_, access, creation);
    state_ = State::Open;
}

SystemFile& RecordFile::file()
{
    return const_cast<SystemFile&>(static_cast<const RecordFile*>(this)->file());
}

const SystemFile& RecordFile::file() const
{
    if (state_ == State::Closed)
        throw IoError(IoCode::FileNotOpen);
    if (state_ == State::OpenWithoutHandle)
        throw IoError(IoCode::InvalidHandle);
    return file_;
}

bool RecordFile::eof() const
{
    const SystemFile& open = file();
    return open.position() / recordSize_ >= open.size() / recordSize_;
}

void RecordFile::read(void* record)
{
    std::vector<char> buffer(recordSize_);
    if (file().read(buffer.data(), buffer.size()) < recordSize_)
        throw IoError(IoCode::ReadBeyondEnd);
    std::memcpy(record, buffer.data(), buffer.size());
}

void RecordFile::write(const void* record)
{
    file().write(record, recordSize_);
}

void RecordFile::close()
{
    if (state_ == State::Closed)
        throw IoError(IoCode::FileNotOpen);
    state_ = State::Closed;
    file_.close();
}

void RecordFile::remove(const std::string& name)
{
    if (!name.empty() && name.size() <= kMaxFileNameLength)
        removeFile(name);
}

} // namespace core
