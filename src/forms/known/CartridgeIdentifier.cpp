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
        const auto cancelled = [&] { return job.generation != generation_; };

        // The first place that holds a list; one read before is read again only when it changed.
        bool found = false;
        for (const std::string& place : job.folder.listPlaces) {
            const std::optional<core::FileStamp> stamp = core::fileStamp(place);
            if (!stamp)
                continue;
            if (work.listStamp && place == work.listPath && *stamp == *work.listStamp) {
                found = true;
                break;
            }
            SoftwareListRead read = readSoftwareList(fromSystemText(place));
            if (!read.isList)
                continue;
            const std::string listKey = stampText(place, *stamp);
            if (!read.problem.isEmpty() && work.told.insert(listKey).second) {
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
            found = true;
            break;
        }
        if (!found) {
            work.listStamp.reset();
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

        std::vector<Image> images;
        images.reserve(job.folder.names.size());
        for (const std::string& name : job.folder.names) {
            if (images.size() % kStampsBetweenLooks == 0 && cancelled())
                break;
            std::string path = core::joinPath(job.folder.directory, name);
            if (const std::optional<core::FileStamp> stamp = core::fileStamp(path))
                images.push_back({name, std::move(path), *stamp});
        }
        // The newest first: what the player put there last is what they look for.
        std::stable_sort(images.begin(), images.end(), [](const Image& a, const Image& b) {
            return a.stamp.modified > b.stamp.modified;
        });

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
                data.resize(std::size_t(image.stamp.size));
                std::uint32_t crc = 0;
                std::uint64_t have = 0;
                bool whole = true;
                while (have < image.stamp.size) {
                    if (cancelled()) {
                        whole = false;
                        break;
                    }
                    const std::int64_t most =
                        std::min<std::int64_t>(chunkSize_, std::int64_t(image.stamp.size - have));
                    const std::int64_t got = source->read(data.data() + have, most);
                    if (got <= 0) {
                        whole = false;
                        break;
                    }
                    crc = core::continueCrc32(
                        crc, reinterpret_cast<const unsigned char*>(data.data() + have),
                        std::size_t(got));
                    have += std::uint64_t(got);
                }
                // Changed since its stamp was taken, or while it was read (or cut short): the
                // bytes are of no one state of the file. What is replaced after it was opened
                // was read whole as it was, and is read again at the next look.
                std::optional<core::FileStamp> after = source->openStamp();
                source->close();
                if (!after)
                    after = core::fileStamp(image.path);
                if (!whole || !after || *after != image.stamp) {
                    if (!after || cancelled())
                        break;
                    image.stamp = *after;
                    if (!work.list.hasImageSize(image.stamp.size))
                        break;
                    continue;
                }
                const core::SoftwareEntry* entry = core::matchImage(
                    work.list, have, crc, [&](std::uint64_t offset, std::uint64_t length) {
                        return QCryptographicHash::hash(
                                   QByteArrayView(data.data() + offset, qsizetype(length)),
                                   QCryptographicHash::Sha1)
                            .toHex()
                            .toStdString();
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
