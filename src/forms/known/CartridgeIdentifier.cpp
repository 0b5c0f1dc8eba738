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

struct CartridgeIdentifier::Shared
{
    Shared(std::string folder, ImageSourceMaker maker)
        : userFolder(std::move(folder)), source(std::move(maker))
    {}

    const std::string userFolder;
    const ImageSourceMaker source;
    std::mutex mutex;
    std::condition_variable wake;
    std::optional<Job> pending;
    bool stopping = false;
    bool ended = false; // the thread has returned
    std::condition_variable endedChanged;
    std::atomic<std::uint64_t> generation{0};
    std::atomic<std::int64_t> chunkSize{16384};
    std::function<void(const QString&)> report; // set before the thread starts
    CartridgeIdentifier* receiver = nullptr;    // none once the identifier is gone
};

CartridgeIdentifier::CartridgeIdentifier(std::string userFolder, ImageSourceMaker source,
                                         QObject* parent)
    : QObject(parent), shared_(std::make_shared<Shared>(std::move(userFolder), std::move(source)))
{
    shared_->receiver = this;
}

CartridgeIdentifier::~CartridgeIdentifier()
{
    std::unique_lock<std::mutex> lock(shared_->mutex);
    shared_->stopping = true;
    shared_->pending.reset();
    ++shared_->generation;
    shared_->receiver = nullptr;
    shared_->wake.notify_all();
    if (!thread_.joinable())
        return;
    const bool ended = shared_->endedChanged.wait_for(lock, std::chrono::seconds(2),
                                                      [this] { return shared_->ended; });
    lock.unlock();
    if (ended)
        thread_.join();
    else
        thread_.detach();
}

void CartridgeIdentifier::setReporter(std::function<void(const QString&)> report)
{
    const std::lock_guard<std::mutex> lock(shared_->mutex);
    shared_->report = std::move(report);
}

void CartridgeIdentifier::setChunkSize(std::int64_t bytes)
{
    shared_->chunkSize = bytes;
}

void CartridgeIdentifier::identify(Folder folder)
{
    const std::lock_guard<std::mutex> lock(shared_->mutex);
    shared_->pending = Job{++shared_->generation, std::move(folder)};
    if (!thread_.joinable())
        thread_ = std::thread([shared = shared_, this] { run(shared, this); });
    shared_->wake.notify_all();
}

void CartridgeIdentifier::cancel()
{
    const std::lock_guard<std::mutex> lock(shared_->mutex);
    shared_->pending.reset();
    ++shared_->generation;
}

void CartridgeIdentifier::post(const std::shared_ptr<Shared>& shared, std::uint64_t generation,
                               std::function<void()> deliver)
{
    // Posted while the identifier is there (its destructor waits for the lock), and looked at
    // again on arrival: a folder left since then gets nothing. Qt drops what is posted to an
    // object deleted before it arrives.
    const std::lock_guard<std::mutex> lock(shared->mutex);
    if (!shared->receiver)
        return;
    QMetaObject::invokeMethod(
        shared->receiver,
        [shared, generation, deliver = std::move(deliver)] {
            if (generation == shared->generation)
                deliver();
        },
        Qt::QueuedConnection);
}

bool CartridgeIdentifier::findList(Shared& shared, Work& work,
                                   const std::vector<std::string>& places)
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
            std::function<void(const QString&)> report;
            {
                const std::lock_guard<std::mutex> lock(shared.mutex);
                report = shared.report;
            }
            if (report)
                report(line);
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

void CartridgeIdentifier::run(const std::shared_ptr<Shared>& shared, CartridgeIdentifier* self)
{
    Work work(shared->userFolder);
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(shared->mutex);
            shared->wake.wait(lock, [&] { return shared->stopping || shared->pending; });
            if (shared->stopping)
                break;
            job = std::move(*shared->pending);
            shared->pending.reset();
        }
        const std::function<bool()> cancelled = [&] {
            return job.generation != shared->generation;
        };

        if (!findList(*shared, work, job.folder.listPlaces)) {
            post(shared, job.generation, [self] {
                emit self->listMissing();
                emit self->finished({});
            });
            continue;
        }
        post(shared, job.generation,
             [self, path = work.listPath] { emit self->listUsed(fromSystemText(path)); });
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
        auto source = shared->source();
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
                    readImage(*source, image.stamp.size, data, shared->chunkSize, cancelled);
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
                post(shared, job.generation, [self, known] { emit self->identified(known); });
                unsent = false;
                lastSent = now;
            }
        }
        // The list first: the per-user file's safe save waits for the disk.
        if (!cancelled())
            post(shared, job.generation,
                 [self, known = std::move(known)] { emit self->finished(known); });
        if (work.cache.changed()) {
            try {
                work.cache.save();
            } catch (const core::IoError& error) {
                core::reportUserFileLine(error.what());
            }
        }
    }
    const std::lock_guard<std::mutex> lock(shared->mutex);
    shared->ended = true;
    shared->endedChanged.notify_all();
}

} // namespace forms
