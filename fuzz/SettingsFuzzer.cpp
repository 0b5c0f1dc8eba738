// SPDX-License-Identifier: GPL-3.0-or-later
// The input is a settings file's bytes. It is loaded by the very function the main window calls,
// record by record, each record applied to the option values; the result is then saved and loaded
// again.

#include "FuzzSupport.h"

#include "core/files/RecordFile.h"
#include "core/launch/EmulatorCommand.h"
#include "core/records/ConfigRecord.h"
#include "core/records/IntegerConversion.h"
#include "core/records/RecordReading.h"
#include "core/records/SettingsRecord.h"
#include "core/records/Switches.h"

#include <array>
#include <climits>
#include <cstring>
#include <iterator>
#include <string>

using fuzzsupport::bytesOf;
using fuzzsupport::require;

namespace {

constexpr std::size_t kRecordSize = sizeof(core::TConfigRecord);

// Offsets written out here rather than taken from the struct, so that a field that moved is
// caught too.
constexpr std::size_t kControlOffset = 0;
constexpr std::size_t kControlFieldSize = 7;
constexpr std::size_t kLanguageOffset = 7;
constexpr std::size_t kLanguageFieldSize = 101;
// The stored switches, at 108 onwards in this order; the other two have no field.
constexpr core::Switch kStoredSwitches[] = {core::Switch::Pengo,   core::Switch::BountBob,
                                            core::Switch::NoSound, core::Switch::Limit,
                                            core::Switch::NoStick, core::Switch::Modex};
constexpr core::Switch kUnstoredSwitches[] = {core::Switch::Recalibrate, core::Switch::Debug};
constexpr std::size_t kSwitchOffset = 108;
constexpr std::size_t kNumberOffset = 114; // Mouse, Frame, Top

#ifdef _WIN32
constexpr const char* kSeparators = "/\\";
#else
constexpr const char* kSeparators = "/"; // a backslash is an ordinary character of a name
#endif

// The control keywords by choice, written out rather than taken from the code under test.
constexpr std::array<const char*, 4> kKeywords{"key", "sticka", "stickd", "mouse"};

// Every choice the radio group can report, the impossible ones included.
constexpr std::array<int, 7> kChoices{-1, 0, 1, 2, 3, 4, INT_MIN};

struct Loaded
{
    core::TConfigRecord record{};
    core::OptionValues values;
    std::size_t count = 0;
};

// The edits' texts and the choice before any record is applied.
core::OptionValues startValues()
{
    core::OptionValues values;
    values.mouse = "0";
    values.frame = "1";
    values.top = "24";
    values.controlIndex = 2;
    return values;
}

Loaded load(const std::string& name)
{
    Loaded loaded;
    loaded.values = startValues();
    require(core::RecordFile::exists(name), "the settings file exists");
    core::RecordFile file;
    core::loadSettingsRecords(file, name, loaded.record, [&](const core::TConfigRecord& record) {
        require(&record == &loaded.record, "each record is applied from the record read into");
        loaded.values = core::applyLoadedRecord(record, loaded.values);
        ++loaded.count;
    });
    file.close();
    return loaded;
}

std::string decimal(std::uint8_t byte)
{
    char text[4];
    std::snprintf(text, sizeof text, "%u", unsigned(byte));
    return text;
}

// "0" to "255": digits only, no sign and no leading zero.
bool isByteDecimal(const std::string& text)
{
    if (text.empty() || text.size() > 3 || (text.size() > 1 && text[0] == '0'))
        return false;
    for (const char c : text)
        if (c < '0' || c > '9')
            return false;
    return std::stoi(text) <= 255;
}

void checkLoad(const Loaded& loaded, const std::string& file)
{
    const std::size_t whole = file.size() / kRecordSize;
    require(loaded.count == whole, "every whole record is read, a partial one never", file);
    const std::string last = whole == 0 ? std::string(kRecordSize, '\0')
                                        : file.substr((whole - 1) * kRecordSize, kRecordSize);
    require(bytesOf(&loaded.record, kRecordSize) == last, "the last record read is kept", last);

    for (std::size_t i = 0; i < std::size(kStoredSwitches); ++i) {
        bool ticked = false;
        for (std::size_t r = 0; r < whole; ++r)
            ticked = ticked || file[r * kRecordSize + kSwitchOffset + i] == 1;
        require(loaded.values.ticked[std::size_t(kStoredSwitches[i])] == ticked,
                "a box is ticked by a byte of 1 only", file);
    }
    for (const core::Switch id : kUnstoredSwitches)
        require(!loaded.values.ticked[std::size_t(id)], "a switch without a field is never loaded",
                file);
    const std::array<const std::string*, 3> texts{&loaded.values.mouse, &loaded.values.frame,
                                                  &loaded.values.top};
    const std::array<const char*, 3> unloaded{"0", "1", "24"};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string expected =
            whole == 0 ? unloaded[i] : decimal(std::uint8_t(last[kNumberOffset + i]));
        require(*texts[i] == expected, "a number shows as its unsigned decimal", *texts[i]);
        require(isByteDecimal(*texts[i]), "a loaded number is plain decimal 0..255", *texts[i]);
    }
    require(loaded.values.controlIndex == startValues().controlIndex,
            "the load leaves the control choice alone");
}

void checkSave(const core::TConfigRecord& before, bool anyLoaded, const core::OptionValues& values,
               const core::TConfigRecord& saved)
{
    const std::string old = bytesOf(&before, kRecordSize);
    const std::string now = bytesOf(&saved, kRecordSize);

    const int choice = values.controlIndex;
    if (choice >= 0 && choice <= 3) {
        const std::string keyword = kKeywords[std::size_t(choice)];
        const std::size_t end = 1 + keyword.size();
        require(std::uint8_t(now[kControlOffset]) == keyword.size() &&
                    now.compare(kControlOffset + 1, keyword.size(), keyword) == 0,
                "a choice stores its keyword", now.substr(0, kControlFieldSize));
        require(now.compare(end, kControlFieldSize - end, old, end, kControlFieldSize - end) == 0,
                "the bytes after the keyword are kept", now.substr(0, kControlFieldSize));
    } else {
        require(now.compare(kControlOffset, kControlFieldSize, old, kControlOffset,
                            kControlFieldSize) == 0,
                "no choice keeps Control byte for byte", now.substr(0, kControlFieldSize));
    }
    require(now.compare(kLanguageOffset, kLanguageFieldSize, old, kLanguageOffset,
                        kLanguageFieldSize) == 0,
            "a save keeps LanguageFile byte for byte", now.substr(kLanguageOffset));
    for (std::size_t i = 0; i < std::size(kStoredSwitches); ++i)
        require(now[kSwitchOffset + i] == (values.ticked[std::size_t(kStoredSwitches[i])] ? 1 : 0),
                "a switch is saved as 0 or 1 from its box", now);

    // The texts came from the load, so they convert back to the very bytes loaded; with no
    // record loaded they are the edits' own texts and are saved as their values.
    const std::array<const std::string*, 3> texts{&values.mouse, &values.frame, &values.top};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::uint8_t byte = std::uint8_t(now[kNumberOffset + i]);
        require(core::convertInteger(*texts[i]) == byte, "a number is saved as its value",
                *texts[i]);
        require(!anyLoaded || byte == std::uint8_t(old[kNumberOffset + i]),
                "a loaded number is saved as the same byte", *texts[i]);
    }
}

// The saved record written to a real file and loaded back: one record, byte for byte.
core::TConfigRecord writeAndLoad(fuzzsupport::MemoryFile& file, const core::TConfigRecord& saved)
{
    core::RecordFile out;
    out.bind(file.path());
    out.create(kRecordSize);
    out.write(&saved);
    out.close();

    const Loaded again = load(file.path());
    require(again.count == 1, "a saved file holds one record");
    require(bytesOf(&again.record, kRecordSize) == bytesOf(&saved, kRecordSize),
            "the saved record reads back byte for byte");
    return again.record;
}

void checkReload(const core::TConfigRecord& again, const core::TConfigRecord& saved,
                 const core::OptionValues& values)
{
    // Loading never unticks, so start from no box ticked to see exactly what was saved.
    core::OptionValues fresh = startValues();
    fresh.ticked.fill(false);
    const core::OptionValues reloaded = core::applyLoadedRecord(again, fresh);
    require(reloaded.ticked == values.ticked, "the saved switches load as they were");
    require(reloaded.mouse == values.mouse && reloaded.frame == values.frame &&
                reloaded.top == values.top,
            "the saved numbers load as they were");

    core::OptionValues same = reloaded;
    same.controlIndex = values.controlIndex;
    const core::TConfigRecord second = core::recordForSave(again, same);
    require(bytesOf(&second, kRecordSize) == bytesOf(&saved, kRecordSize),
            "saving a loaded save changes nothing");
}

// What LanguageFile records for a chosen path: the path itself when it fits, else its bare file
// name, else nothing; never a cut path.
void checkStorablePath(const std::string& path)
{
    constexpr std::size_t capacity = kLanguageFieldSize - 1;
    const auto stored = core::storableLanguagePath(path);
    const std::size_t slash = path.find_last_of(kSeparators);
    const std::size_t nameLength =
        slash == std::string::npos ? path.size() : path.size() - slash - 1;
    if (!stored) {
        require(nameLength > capacity, "only a name too long for the field is refused", path);
        return;
    }
    require(stored->size() <= capacity, "what is stored fits the field", *stored);
    if (path.size() <= capacity)
        require(*stored == path, "a path that fits is stored whole", path);
    else
        require(stored->size() == nameLength &&
                    path.compare(path.size() - nameLength, nameLength, *stored) == 0,
                "a long path is stored as its bare file name", path);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static fuzzsupport::MemoryFile file;
    const std::string input = bytesOf(data, size);
    file.setContents(data, size);

    const Loaded loaded = load(file.path());
    checkLoad(loaded, input);

    // A round trip through a file costs system calls: one per input, for the choice that
    // applying a language would select from this record, covers the file path.
    const int languageChoice = core::controlIndexOf(loaded.record.Control.text());
    for (const int choice : kChoices) {
        core::OptionValues values = loaded.values;
        values.controlIndex = choice;
        const core::TConfigRecord saved = core::recordForSave(loaded.record, values);
        checkSave(loaded.record, loaded.count > 0, values, saved);
        checkReload(choice == languageChoice ? writeAndLoad(file, saved) : saved, saved, values);
    }

    checkStorablePath(input);
    return 0;
}
