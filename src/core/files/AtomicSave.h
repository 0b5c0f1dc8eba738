// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>

namespace core {

// Replaces the contents of the file name (relative to the current directory) with size bytes so
// that, whatever happens, the file holds either its old contents or the new ones, whole: the
// bytes go to a new file in the same directory, are flushed, and that file is renamed over the
// old one. On failure the new file is removed and IoError carries the code:
// - 5 when the file exists but has no write permission bit (read-only, even for root), or is not
//   a regular file;
// - 3 for a name longer than 259 characters, an empty one or a missing directory;
// - the mapped system error otherwise (112 for a full disk, 101 when only part was stored).
// A symbolic link is kept: the file at the end of its chain gets the new contents. An existing
// file keeps its permission bits (and owner, where the system allows). Where the directory takes
// no new file but the existing file is writable, the file is rewritten in place instead (written,
// cut to size, flushed), since no rename is possible there.
void replaceFileContents(const std::string& name, const void* data, std::size_t size);

} // namespace core
