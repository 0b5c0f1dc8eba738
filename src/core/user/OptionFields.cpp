// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/user/OptionFields.h"

#include "core/launch/EmulatorCommand.h"

#include <algorithm>
#include <string_view>

namespace core {
namespace {

std::optional<SwitchStates> switchesFromWords(std::string_view words)
{
    SwitchStates ticked{};
    while (!words.empty()) {
        const std::size_t end = std::min(words.find(' '), words.size());
        const std::string_view word = words.substr(0, end);
        words.remove_prefix(std::min(end + 1, words.size()));
        bool known = false;
        for (const SwitchInfo& info : kSwitches)
            if (word == info.option) {
                ticked[std::size_t(info.id)] = true;
                known = true;
            }
        if (!known)
            return std::nullopt;
    }
    return ticked;
}

} // namespace

void appendOptionFields(StoreRecord& record, const OptionValues& values)
{
    const bool hasDevice =
        values.controlIndex >= 0 && values.controlIndex < int(kControlKeywords.size());
    record.emplace_back(hasDevice ? kControlKeywords[std::size_t(values.controlIndex)] : "");
    std::string words;
    for (const SwitchInfo& info : kSwitches)
        if (values.ticked[std::size_t(info.id)])
            words += (words.empty() ? "" : " ") + std::string(info.option);
    record.push_back(std::move(words));
    record.push_back(values.mouse);
    record.push_back(values.frame);
    record.push_back(values.top);
}

std::optional<OptionValues> optionsFromFields(const StoreRecord& record, std::size_t first)
{
    if (record.size() < first + kOptionFieldCount)
        return std::nullopt;
    OptionValues values;
    const std::string& device = record[first];
    values.controlIndex = device.empty() ? -1 : controlIndexOf(device);
    if (!device.empty() && values.controlIndex < 0)
        return std::nullopt;
    const std::optional<SwitchStates> ticked = switchesFromWords(record[first + 1]);
    if (!ticked)
        return std::nullopt;
    values.ticked = *ticked;
    values.mouse = record[first + 2];
    values.frame = record[first + 3];
    values.top = record[first + 4];
    return values;
}

} // namespace core
