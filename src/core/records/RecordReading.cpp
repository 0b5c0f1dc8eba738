// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/records/RecordReading.h"

#include "core/files/RecordFile.h"

namespace core {

void loadSettingsRecords(RecordFile& file, const std::string& name, TConfigRecord& record,
                         const std::function<void(const TConfigRecord&)>& apply)
{
    file.bind(name);
    // Read access is all the load needs, so a read-only settings file still loads.
    if (file.exists())
        file.openForReading(sizeof(record));
    else
        file.create(sizeof(record));
    while (!file.eof()) {
        file.read(&record);
        apply(record);
    }
}

bool loadStartupLanguage(const std::string& name, TLanguageRecord& record,
                         const std::function<void(const TLanguageRecord&)>& apply)
{
    RecordFile file;
    file.bind(name);
    // A language file that has gone (or was never chosen) is not an error: no language applies.
    if (!file.exists())
        return false;
    file.openForReading(sizeof(record));
    file.read(&record);
    apply(record);
    file.close();
    return true;
}

void loadChosenLanguage(const std::string& path, TLanguageRecord& record,
                        const std::function<void(const TLanguageRecord&)>& apply)
{
    RecordFile file;
    file.bind(path);
    file.openForReading(sizeof(record));
    while (!file.eof())
        file.read(&record);
    apply(record);
    file.close();
}

std::vector<TLanguageRecord> readLanguageRecords(const std::string& path)
{
    RecordFile file;
    file.bind(path);
    file.openForReading(sizeof(TLanguageRecord));
    std::vector<TLanguageRecord> records;
    while (!file.eof()) {
        records.emplace_back();
        file.read(&records.back());
    }
    file.close();
    return records;
}

} // namespace core
