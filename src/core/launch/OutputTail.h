// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>

namespace core {

// The last bytes a program wrote, within a fixed limit however much it writes: enough to show
// why it failed.
class OutputTail
{
public:
    static constexpr std::size_t kDefaultLimit = 4096;

    explicit OutputTail(std::size_t limit = kDefaultLimit);

    void append(const char* data, std::size_t size);

    // At most limit bytes, the last ones written. When more was written, the text starts at the
    // first line start within the last limit bytes; when no line starts there (one long line),
    // it starts at the first whole UTF-8 character.
    std::string text() const;

private:
    std::size_t limit_;
    std::string kept_;           // the last bytes written, at most twice the limit
    bool keptStartsLine_ = true; // nothing was dropped yet, or the last byte dropped was '\n'
};

} // namespace core
