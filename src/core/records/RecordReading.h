// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/records/ConfigRecord.h"
#include "core/records/LanguageRecord.h"

#include <functional>
#include <string>
#include <vector>

namespace core {

class RecordFile;

// The reading steps of the settings and language loads, shared by the windows and the fuzz
// targets. Each reads into the caller's record and hands it to apply; a failure (IoError from the
// file, or whatever apply throws) ends the load, and what was applied before it stays applied.

// The settings load: binds file to name and opens it for reading, or creates it empty when there
// is no such file; then reads each whole record into record and applies it before reading the
// next (a partial record at the end is never read). The file is left open.
void loadSettingsRecords(RecordFile& file, const std::string& name, TConfigRecord& record,
                         const std::function<void(const TConfigRecord&)>& apply);

// The start-up language: reads the first record of the file into record, applies it, then
// closes the file. False, with nothing read, when there is no such file (or no name). A file
// without a whole record fails with 100 and leaves record untouched.
bool loadStartupLanguage(const std::string& name, TLanguageRecord& record,
                         const std::function<void(const TLanguageRecord&)>& apply);

// The Languages window's choice: reads every whole record of the file into record, so the last
// one wins and a file with none leaves record as it was; applies record once, then closes the
// file.
void loadChosenLanguage(const std::string& path, TLanguageRecord& record,
                        const std::function<void(const TLanguageRecord&)>& apply);

// Every whole record of a language file, in file order, for converting the whole file.
std::vector<TLanguageRecord> readLanguageRecords(const std::string& path);

} // namespace core
