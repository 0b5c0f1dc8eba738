// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/user/ChosenEmulator.h"

namespace core {

ChosenEmulator::ChosenEmulator(const std::string& userFolder) : file_(userFolder, "emulator", 1) {}

void ChosenEmulator::load()
{
    std::optional<std::string> read;
    const bool whole = file_.read([&](StoreRecord& record) {
        if (read || record.size() != 1 || record[0].empty())
            return false;
        read = std::move(record[0]);
        return true;
    });
    program_ = whole ? std::move(read) : std::nullopt;
    changed_ = false;
}

void ChosenEmulator::choose(const std::optional<std::string>& program)
{
    const std::optional<std::string> chosen = program && !program->empty() ? program : std::nullopt;
    changed_ = changed_ || chosen != program_;
    program_ = chosen;
}

void ChosenEmulator::save()
{
    if (!changed_)
        return;
    std::vector<StoreRecord> records;
    if (program_)
        records.push_back({*program_});
    file_.write(records);
    changed_ = false;
}

} // namespace core
