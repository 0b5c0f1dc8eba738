// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/files/FileStamp.h"

#include <map>
#include <string>
#include <utility>

namespace forms {

// The SHA-256 of the file at path (as core names files), in lower-case hexadecimal: what a
// trusted program is known by besides its path. Empty when the file cannot be read whole.
std::string fileSha256(const std::string& path);

// fileSha256, read again only when the file's stamp has changed since: a tooltip or a Play
// checks a large emulator at the cost of one stat. A file that changes while it is read is not
// kept.
class ProgramDigests
{
public:
    std::string sha256(const std::string& path);

private:
    std::map<std::string, std::pair<core::FileStamp, std::string>> known_;
};

} // namespace forms
