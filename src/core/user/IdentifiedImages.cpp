// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/user/IdentifiedImages.h"

#include <charconv>
#include <vector>

namespace core {
namespace {

// Keeps a short name for each image path and gives it back only while the file's stamp is the one
// it was remembered with. The names belong to one list, known by its stamp: useList drops them all
// when another list comes into use. load replaces both the names and the list's stamp, so useList
// has to come after it. find and remember work in memory, and save writes only after a change.
constexpr char kListRecord[] = "list";

template <typename Number> bool readNumber(const std::string& text, Number& value)
{
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character that does not fit, so "12x" leaves at before end and
    // is refused; a number too large for the type sets error.
    return !text.empty() && error == std::errc() && at == end;
}

} // namespace

IdentifiedImages::IdentifiedImages(const std::string& userFolder)
    : file_(userFolder, "known-images", 1)
{}

bool IdentifiedImages::sameFile(const Image& image, const FileStamp& stamp)
{
    // All four must agree, so a file put in another's place with equal size and time is still
    // noticed when its device or file number differs.
    return image.size == stamp.size && image.modified == stamp.modified &&
           image.device == stamp.device && image.file == stamp.file;
}

void IdentifiedImages::load()
{
    std::string list;
    bool listRead = false;
    std::map<std::string, Image> read;
    const bool whole = file_.read([&](StoreRecord& record) {
        // The list's record must come first; a file that starts with an image is refused.
        if (!listRead) {
            if (record.size() != 2 || record[0] != kListRecord)
                return false;
            list = std::move(record[1]);
            listRead = true;
            return true;
        }
        Image image;
        if (record.size() != 6 || record[0].empty() || !readNumber(record[1], image.size) ||
            !readNumber(record[2], image.modified) || !readNumber(record[3], image.device) ||
            !readNumber(record[4], image.file))
            return false;
        image.shortName = std::move(record[5]);
        // For a path named twice, the later record holds.
        read[std::move(record[0])] = std::move(image);
        return true;
    });
    list_ = whole ? std::move(list) : std::string();
    images_ = whole ? std::move(read) : std::map<std::string, Image>();
    changed_ = false;
}

void IdentifiedImages::useList(const std::string& listStamp)
{
    if (listStamp == list_)
        return;
    list_ = listStamp;
    // Nothing to forget is nothing to write: a folder of no images leaves no file behind.
    changed_ = changed_ || !images_.empty();
    // Cleared last, since the line above must still see whether there were images.
    images_.clear();
}

std::optional<std::string> IdentifiedImages::find(const std::string& path,
                                                  const FileStamp& stamp) const
{
    const auto found = images_.find(path);
    // An entry with an outdated stamp is passed over, not removed; remember replaces it.
    if (found == images_.end() || !sameFile(found->second, stamp))
        return std::nullopt;
    return found->second.shortName;
}

void IdentifiedImages::remember(const std::string& path, const FileStamp& stamp,
                                const std::string& shortName)
{
    const auto found = images_.find(path);
    // Remembering the same again leaves changed_ alone and saves a write.
    if (found != images_.end() && sameFile(found->second, stamp) &&
        found->second.shortName == shortName)
        return;
    images_[path] = {stamp.size, stamp.modified, stamp.device, stamp.file, shortName};
    changed_ = true;
}

void IdentifiedImages::save()
{
    if (!changed_)
        return;
    std::vector<StoreRecord> records;
    records.reserve(images_.size() + 1);
    // Written first, where load expects it.
    records.push_back({kListRecord, list_});
    for (const auto& [path, image] : images_)
        records.push_back({path, std::to_string(image.size), std::to_string(image.modified),
                           std::to_string(image.device), std::to_string(image.file),
                           image.shortName});
    file_.write(records);
    changed_ = false;
}

} // namespace core
