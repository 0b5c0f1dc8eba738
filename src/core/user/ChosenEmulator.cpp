// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/user/ChosenEmulator.h"

namespace core {
namespace {

// The fields of a record: the path alone (version 1), or the path, kind and arguments.
constexpr std::size_t kPathOnlyFields = 1;
constexpr std::size_t kSetupFields = 3;

} // namespace

ChosenEmulator::ChosenEmulator(const std::string& userFolder) : file_(userFolder, "emulator", 2) {}

void ChosenEmulator::load()
{
    std::optional<EmulatorSetup> read;
    std::optional<std::string> unknownKind;
    const bool whole = file_.read([&](StoreRecord& record) {
        if (read || (record.size() != kPathOnlyFields && record.size() != kSetupFields) ||
            record[0].empty())
            return false;
        EmulatorSetup setup{std::move(record[0]), EmulatorKind::Original, {}};
        if (record.size() == kSetupFields) {
            if (record[1].empty())
                return false; // every kind has a word: this is no newer launcher's record
            const std::optional<EmulatorKind> kind = kindOfKeyword(record[1]);
            if (!kind)
                unknownKind = record[1];
            setup.kind = kind.value_or(EmulatorKind::Original);
            setup.arguments = std::move(record[2]);
        }
        read = std::move(setup);
        return true;
    });
    // Told only for a file that is kept: one set aside is reported already.
    if (whole && unknownKind)
        reportUserFileLine(file_.path() + ": the emulator kind '" +
                           formatStoreLine({*unknownKind}) + "' is not known; the original " +
                           kindName(EmulatorKind::Original) + " kind is used");
    setup_ = whole ? std::move(read) : std::nullopt;
    changed_ = false;
}

std::optional<std::string> ChosenEmulator::program() const
{
    if (!setup_)
        return std::nullopt;
    return setup_->program;
}

void ChosenEmulator::choose(const std::optional<EmulatorSetup>& setup)
{
    const std::optional<EmulatorSetup> chosen =
        setup && !setup->program.empty() ? setup : std::nullopt;
    changed_ = changed_ || chosen != setup_;
    setup_ = chosen;
}

void ChosenEmulator::save()
{
    if (!changed_)
        return;
    std::vector<StoreRecord> records;
    if (setup_)
        records.push_back({setup_->program, kindKeyword(setup_->kind), setup_->arguments});
    file_.write(records);
    changed_ = false;
}

} // namespace core
