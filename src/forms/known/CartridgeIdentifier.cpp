// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/known/CartridgeIdentifier.h"

#include "core/files/FileStamp.h"
#include "core/files/IoError.h"
#include "core/files/PathNames.h"
#include "core/known/CartridgeMatch.h"
#include "core/known/SoftwareList.h"
#include "core/user/IdentifiedImages.h"
#include "core/user/UserFile.h"
#include "forms/known/SoftwareListReader.h"
#include "forms/platform/SystemText.h"

#include <QCryptographicHash>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <set>

namespace forms {
namespace {

// How often what was found is handed over while a folder is identified: often enough that titles
// appear as they come, seldom enough that the list is not redrawn for each image.
constexpr std::chrono::milliseconds kBatchInterval{100};
// An image that changes each time it is read is given up after this many reads.
constexpr int kMostReads = 3;
// Stamps are taken in runs this long between looks at the cancel.
constexpr std::size_t kStampsBetweenLooks = 256;

std::string stampText(const std::string& path, const core::FileStamp& stamp)
{
    return std::to_string(stamp.size) + ' ' + std::to_string(stamp.modified) + ' ' +
           std::to_string(stamp.device) + ' ' + std::to_string(stamp.file) + ' ' + path;
}

struct Image
{
    std::string name;
    std::string path;
    core::FileStamp stamp;
};

// The folder's images that can be stamped, the newest first: what the player put there last is
// what they look for.
std::vector<Image> stampedImages(const CartridgeIdentifier::Folder& folder,
                                 const std::function<bool()>& cancelled)
{
    std::vector<Image> images;
    images.reserve(folder.names.size());
    for (const std::string& name : folder.names) {
        if (images.size() % kStampsBetweenLooks == 0 && cancelled())
            break;
        std::string path = core::joinPath(folder.directory, name);
        if (const std::optional<core::FileStamp> stamp = core::fileStamp(path))
            images.push_back({name, std::move(path), *stamp});
    }
    std::stable_sort(images.begin(), images.end(), [](const Image& a, const Image& b) {
        return a.stamp.modified > b.stamp.modified;
    });
    return images;
}

// Reads the open image's stamp.size bytes into data in chunks, looking at the cancel between
// them; its CRC-32, or nothing when it was cancelled or cut short.
std::optional<std::uint32_t> readImage(ImageSource& source, std::uint64_t size,
                                       std::vector<char>& data, std::int64_t chunkSize,
                                       const std::function<bool()>& cancelled)
{
    data.resize(std::size_t(size));
    std::uint32_t crc = 0;
    for (std::uint64_t have = 0; have < size;) {
        if (cancelled())
            return std::nullopt;
        const std::int64_t most = std::min<std::int64_t>(chunkSize, std::int64_t(size - have));
        const std::int64_t got = source.read(data.data() + have, most);
        if (got <= 0)
            return std::nullopt;
        crc = core::continueCrc32(crc, reinterpret_cast<const unsigned char*>(data.data() + have),
                                  std::size_t(got));
        have += std::uint64_t(got);
    }
    return crc;
}

std::string sha1Of(const std::vector<char>& data, std::uint64_t offset, std::uint64_t length)
{
    return QCryptographicHash::hash(QByteArrayView(data.data() + offset, qsizetype(length)),
                                    QCryptographicHash::Sha1)
        .toHex()
        .toStdString();
}

} // namespace

struct CartridgeIdentifier::Work
{
    explicit Work(const std::string& userFolder) : cache(userFolder) {}

    core::IdentifiedImages cache;
    bool cacheLoaded = false;
    std::string listPath;
    std::optional<core::FileStamp> listStamp;
    core::SoftwareList list;
    std::set<std::string> told; // the lists whose problems were reported
};

CartridgeIdentifier::CartridgeIdentifier(std::string userFolder, ImageSourceMaker source,
                                         QObject* parent)
    : QObject(parent), userFolder_(std::move(userFolder)), source_(std::move(source))
{}

CartridgeIdentifier::~CartridgeIdentifier()
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        pending_.reset();
        ++generation_;
    }
    wake_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

void CartridgeIdentifier::setReporter(std::function<void(const QString&)> report)
{
    report_ = std::move(report);
}

void CartridgeIdentifier::identify(Folder folder)
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        pending_ = Job{++generation_, std::move(folder)};
        if (!thread_.joinable())
            thread_ = std::thread([this] { run(); });
    }
    wake_.notify_all();
}

void CartridgeIdentifier::cancel()
{
    const std::lock_guard<std::mutex> lock(mutex_);
    pending_.reset();
    ++generation_;
}

void CartridgeIdentifier::post(std::uint64_t generation, std::function<void()> deliver)
{
    // Looked at again on arrival: a folder left since then gets nothing.
    QMetaObject::invokeMethod(
        this,
        [this, generation, deliver = std::move(deliver)] {
            if (generation == generation_)
                deliver();
        },
        Qt::QueuedConnection);
}

bool CartridgeIdentifier::findList(Work& work, const std::vector<std::string>& places)
{
    // The first place that holds a list; one read before is read again only when it changed.
    for (const std::string& place : places) {
        const std::optional<core::FileStamp> stamp = core::fileStamp(place);
        if (!stamp)
            continue;
        if (work.listStamp && place == work.listPath && *stamp == *work.listStamp)
            return true;
        SoftwareListRead read = readSoftwareList(fromSystemText(place));
        if (!read.isList)
            continue;
        if (!read.problem.isEmpty() && work.told.insert(stampText(place, *stamp)).second) {
            const QString line = QStringLiteral("the list of known cartridges %1: %2")
                                     .arg(fromSystemText(place), read.problem);
            if (report_)
                report_(line);
            else
                std::cerr << "Quorvelin5200: " << line.toStdString() << std::endl;
        }
        work.list = std::move(read.list);
        work.listPath = place;
        work.listStamp = stamp;
        return true;
    }
    work.listStamp.reset();
    return false;
}

void CartridgeIdentifier::run()
{
    Work work(userFolder_);
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || pending_; });
            if (stopping_)
                break;
            job = std::move(*pending_);
            pending_.reset();
        }
        const std::function<bool()> cancelled = [&] { return job.generation != generation_; };

        if (!findList(work, job.folder.listPlaces)) {
            post(job.generation, [this] {
                emit listMissing();
                emit finished({});
            });
            continue;
        }
        post(job.generation, [this, path = work.listPath] { emit listUsed(fromSystemText(path)); });
        if (!work.cacheLoaded) {
            work.cache.load();
            work.cacheLoaded = true;
        }
        work.cache.useList(stampText(work.listPath, *work.listStamp));

        std::vector<Image> images = stampedImages(job.folder, cancelled);
        core::KnownCartridges known;
        bool unsent = false;
        auto lastSent = std::chrono::steady_clock::now();
        std::vector<char> data;
        auto source = source_();
        for (Image& image : images) {
            if (cancelled())
                break;
            if (!work.list.hasImageSize(image.stamp.size))
                continue;
            std::optional<std::string> shortName = work.cache.find(image.path, image.stamp);
            for (int reads = 0; !shortName && reads < kMostReads && !cancelled(); ++reads) {
                if (!source->open(image.path))
                    break;
                const std::optional<std::uint32_t> crc =
                    readImage(*source, image.stamp.size, data, chunkSize_, cancelled);
                // Changed since its stamp was taken, or while it was read (or cut short): the
                // bytes are of no one state of the file. What is replaced after it was opened
                // was read whole as it was, and is read again at the next look.
                std::optional<core::FileStamp> after = source->openStamp();
                source->close();
                if (!after)
                    after = core::fileStamp(image.path);
                if (!crc || !after || *after != image.stamp) {
                    if (!after || cancelled())
                        break;
                    image.stamp = *after;
                    if (!work.list.hasImageSize(image.stamp.size))
                        break;
                    continue;
                }
                const core::SoftwareEntry* entry =
                    core::matchImage(work.list, image.stamp.size, *crc,
                                     [&](std::uint64_t offset, std::uint64_t length) {
                                         return sha1Of(data, offset, length);
                                     });
                shortName = entry ? entry->cartridge.shortName : std::string();
                work.cache.remember(image.path, image.stamp, *shortName);
            }
            if (!shortName || shortName->empty())
                continue;
            if (const core::SoftwareEntry* entry = work.list.named(*shortName)) {
                known[image.name] = entry->cartridge;
                unsent = true;
            }
            const auto now = std::chrono::steady_clock::now();
            if (unsent && now - lastSent >= kBatchInterval) {
                post(job.generation, [this, known] { emit identified(known); });
                unsent = false;
                lastSent = now;
            }
        }
        // The list first: the per-user file's safe save waits for the disk.
        if (!cancelled())
            post(job.generation, [this, known = std::move(known)] { emit finished(known); });
        if (work.cache.changed()) {
            try {
                work.cache.save();
            } catch (const core::IoError& error) {
                core::reportUserFileLine(error.what());
            }
        }
    }
}

} // namespace forms
