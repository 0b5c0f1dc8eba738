// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/NameList.h"

namespace core {

void NameList::reserve(std::size_t names, std::size_t bytes)
{
    starts_.reserve(names + 1);
    bytes_.reserve(bytes);
}

std::vector<std::string> NameList::strings() const
{
    std::vector<std::string> names;
    names.reserve(size());
    for (std::size_t i = 0; i < size(); ++i)
        names.emplace_back((*this)[i]);
    return names;
}

} // namespace core
