// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// File names kept back to back in one buffer: a folder of a hundred thousand ROMs is listed,
// sorted and dropped again with a few allocations, not one for every name.
class NameList
{
public:
    std::size_t size() const { return starts_.size() - 1; }
    bool empty() const { return size() == 0; }
    std::string_view operator[](std::size_t index) const
    {
        return std::string_view(bytes_).substr(starts_[index], starts_[index + 1] - starts_[index]);
    }
    void push_back(std::string_view name)
    {
        bytes_.append(name);
        starts_.push_back(bytes_.size());
    }
    void reserve(std::size_t names, std::size_t bytes);
    // All the names' bytes, one after the other, without separators.
    const std::string& bytes() const { return bytes_; }
    std::vector<std::string> strings() const;

private:
    std::string bytes_;
    std::vector<std::size_t> starts_{0}; // where each name starts, and where the last one ends
};

} // namespace core
