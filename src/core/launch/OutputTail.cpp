// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/launch/OutputTail.h"

namespace core {
namespace {

bool isUtf8Continuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0u) == 0x80u;
}

} // namespace

OutputTail::OutputTail(std::size_t limit) : limit_(limit) {}

void OutputTail::append(const char* data, std::size_t size)
{
    kept_.append(data, size);
    // Trimmed only now and then, so that appending stays linear in what is written.
    if (kept_.size() > 2 * limit_) {
        const std::size_t drop = kept_.size() - limit_;
        // Read before the erase, because the byte that tells whether the kept text begins a line
        // is itself dropped.
        keptStartsLine_ = kept_[drop - 1] == '\n';
        kept_.erase(0, drop);
    }
}

std::string OutputTail::text() const
{
    std::size_t start = kept_.size() > limit_ ? kept_.size() - limit_ : 0;
    // With start at 0 there is no earlier byte in kept_ to look at, so the flag set by append
    // answers instead.
    const bool atLineStart = start == 0 ? keptStartsLine_ : kept_[start - 1] == '\n';
    if (atLineStart)
        return kept_.substr(start);
    const std::size_t newline = kept_.find('\n', start);
    // A newline that is the very last byte would leave an empty text, so it does not count as a
    // line start.
    if (newline != std::string::npos && newline + 1 < kept_.size())
        return kept_.substr(newline + 1);
    while (start < kept_.size() && isUtf8Continuation(kept_[start]))
        ++start;
    return kept_.substr(start);
}

} // namespace core
