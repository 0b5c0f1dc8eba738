// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace core {

// Conversion between UTF-8 and the Windows-1252 bytes that records store, so that files written
// on a Western Windows machine read the same here. The five bytes 1252 leaves undefined (0x81,
// 0x8D, 0x8F, 0x90, 0x9D) stand for U+0081 etc., as on Windows, so every byte round-trips.

std::string ansiToUtf8(const std::string& bytes);

// A character the code page lacks, and each broken UTF-8 sequence, becomes '?'.
std::string utf8ToAnsi(const std::string& utf8);

} // namespace core
