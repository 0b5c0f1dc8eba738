// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/known/KnownCartridge.h"
#include "forms/known/ImageSource.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace forms {

// Finds which ROM images of a folder are known cartridges, on a thread of its own: the list of
// known cartridges is read from the first of its places that holds one, each image's size,
// CRC-32 and SHA-1 are compared with the list's, and the results are posted to the thread that
// made the identifier, as they come and whole at the end. The newest images come first. A
// folder given while another is identified cancels that one at once, even in the middle of one
// image (it is read in chunks). An image that cannot be read is simply not known; one replaced
// while it was read is read again. What was found is kept per user (core::IdentifiedImages), so
// that an image seen before is not read again.
class CartridgeIdentifier : public QObject
{
    Q_OBJECT
public:
    struct Folder
    {
        std::string directory;
        std::vector<std::string> names;      // the images to identify, in the folder
        std::vector<std::string> listPlaces; // where the list is looked for, in order
    };

    explicit CartridgeIdentifier(std::string userFolder, ImageSourceMaker source = fileImageSource,
                                 QObject* parent = nullptr);
    // Cancels what is under way and waits for the thread, a while: a read the system does not
    // return (a hung network mount) must not hold the program's end, so the thread is then let
    // go, its state its own. What was found so far is kept.
    ~CartridgeIdentifier() override;

    // Identifies folder's images from now on; whatever was under way is cancelled and none of
    // its results arrive any more.
    void identify(Folder folder);
    void cancel();
    // Where a damaged or unfamiliar list is told, once per list: standard error unless set.
    void setReporter(std::function<void(const QString&)> report);
    // The bytes read in one go; the cancel is looked at between chunks.
    void setChunkSize(std::int64_t bytes);

signals:
    // What is known of the folder so far: every batch holds all the ones before.
    void identified(const core::KnownCartridges& soFar);
    void finished(const core::KnownCartridges& all);
    // None of the places holds a list (finished follows, empty).
    void listMissing();
    void listUsed(const QString& path);

private:
    struct Job
    {
        std::uint64_t generation = 0;
        Folder folder;
    };
    struct Work;   // the thread's own state
    struct Shared; // what the thread and the window share; the thread's own once let go

    static void run(const std::shared_ptr<Shared>& shared, CartridgeIdentifier* self);
    // The list of the first of places that holds one, into work (read again only when changed);
    // false when none does.
    static bool findList(Shared& shared, Work& work, const std::vector<std::string>& places);
    // deliver runs on the window's thread while the identifier is there and its generation is
    // still the newest.
    static void post(const std::shared_ptr<Shared>& shared, std::uint64_t generation,
                     std::function<void()> deliver);

    std::shared_ptr<Shared> shared_;
    std::thread thread_;
};

} // namespace forms
