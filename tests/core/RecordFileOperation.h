// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/files/RecordFile.h"
#include "support/TempDir.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace testsupport {

// One step of the record file, run on a fresh RecordFile bound to a name, for tables of the
// error each step gives on each kind of file.
enum class RecordOperation
{
    OpenExisting,
    OpenForReading,
    Create,
    CreateExclusive,
    ReadFirstRecord,
    TestEnd,
    WriteAfterCreate,
    CloseUnopened,
};

inline void runRecordOperation(RecordOperation operation, const std::string& name,
                               std::size_t recordSize)
{
    core::RecordFile file;
    file.bind(name);
    std::vector<char> record(recordSize);
    switch (operation) {
    case RecordOperation::OpenExisting:
        file.openExisting(recordSize);
        break;
    case RecordOperation::OpenForReading:
        file.openForReading(recordSize);
        break;
    case RecordOperation::Create:
        file.create(recordSize);
        break;
    case RecordOperation::CreateExclusive:
        file.createExclusive(recordSize);
        break;
    case RecordOperation::ReadFirstRecord:
        file.openForReading(recordSize);
        file.read(record.data());
        break;
    case RecordOperation::TestEnd:
        file.openExisting(recordSize);
        file.eof();
        break;
    case RecordOperation::WriteAfterCreate:
        file.create(recordSize);
        file.write(record.data());
        break;
    case RecordOperation::CloseUnopened:
        break;
    }
    file.close();
}

// A row of an error table: what to prepare in a fresh directory (it returns the name to use), the
// step to run on it, and the code and text it must fail with.
struct RecordErrorCase
{
    const char* label;
    std::function<std::string(const TempDir&)> prepare;
    RecordOperation operation;
    int code;
    const char* text;
};

} // namespace testsupport
