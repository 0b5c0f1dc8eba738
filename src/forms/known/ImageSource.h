// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/files/FileStamp.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace forms {

// How the identifier reads a ROM image: opened, read in chunks, closed. Tests put in a reader
// that is slow, fails or counts.
class ImageSource
{
public:
    virtual ~ImageSource() = default;
    // False when the image cannot be opened.
    virtual bool open(const std::string& path) = 0;
    // Up to most bytes into data: how many, 0 at the end, -1 when reading fails.
    virtual std::int64_t read(char* data, std::int64_t most) = 0;
    virtual void close() = 0;
    // The open image's stamp, taken without looking its path up again; nothing where the
    // reader cannot tell (the identifier then takes the path's).
    virtual std::optional<core::FileStamp> openStamp() { return std::nullopt; }
};

using ImageSourceMaker = std::function<std::unique_ptr<ImageSource>()>;

// Reads files of the file system.
std::unique_ptr<ImageSource> fileImageSource();

} // namespace forms
