// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace core {

// Whether the folder that holds name takes that file from the safe save (replaceFileContents),
// decided without writing anything: the directory takes a new file, or the file is there, a
// regular file with a write permission bit (one without counts as read-only even for root) that
// can be written in place. A folder that takes files may still hold a file that refuses the save
// (read-only, a folder in its way): the save itself reports that.
bool folderTakesFile(const std::string& name);

// Makes folder and the folders above it where missing, as a place for files to be saved in.
// Throws IoError with the code of the first that cannot be made (5 where access is denied).
void makeFolders(const std::string& folder);

} // namespace core
