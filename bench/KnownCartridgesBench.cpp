// SPDX-License-Identifier: GPL-3.0-or-later
// Identifying ROM images against the list of known cartridges: the identifier's thread against
// the floor of opening, reading and CRC-32ing the same files; the same work in slices on the
// event loop, with the longest gap between the GUI thread's events in each; and a folder seen
// before, which reads no image.
#include "QtBenchmarkMain.h"
#include "core/files/FileStamp.h"
#include "core/files/PathNames.h"
#include "core/known/CartridgeMatch.h"
#include "core/known/SoftwareList.h"
#include "forms/known/CartridgeIdentifier.h"
#include "forms/known/SoftwareListReader.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

constexpr int kImages = 5000;
constexpr std::size_t kImageSize = 16384;
const std::string kList = KNOWN_FIXTURES_DIR "/a5200.xml";

// The bytes of the list's "twochip" image (tests/support/FixtureImages.h).
std::string imageBytes(int seed)
{
    std::string bytes(kImageSize, '\0');
    for (std::size_t i = 0; i < kImageSize; ++i)
        bytes[i] = char((((std::uint64_t(i) * 2654435761ULL) >> 13) ^ std::uint64_t(seed * 97) ^
                         (std::uint64_t(i) >> 9)) &
                        0xFF);
    return bytes;
}

struct Folder
{
    std::string path;
    std::vector<std::string> names;
};

// 5,000 images of 16 KiB, made once under bench-data/: every one a known game (known = 1), or
// none (0: each is read and CRC-32ed, no SHA-1 needed).
const Folder& folder(bool known)
{
    static Folder folders[2];
    Folder& made = folders[known ? 1 : 0];
    if (!made.names.empty())
        return made;
    made.path = std::filesystem::absolute(std::string("bench-data/known-") +
                                          (known ? "games-" : "others-") + std::to_string(kImages))
                    .string();
    const bool exists = std::filesystem::exists(made.path + "/.done");
    std::filesystem::create_directories(made.path);
    for (int i = 0; i < kImages; ++i) {
        const std::string name = "Game " + std::to_string(i) + ".bin";
        made.names.push_back(name);
        if (!exists) {
            std::ofstream out(made.path + "/" + name, std::ios::binary);
            std::string bytes = imageBytes(2);
            if (!known) // of no game: the index in its first bytes
                bytes.replace(0, std::to_string(i).size(), std::to_string(i));
            out << bytes;
        }
    }
    if (!exists)
        std::ofstream(made.path + "/.done");
    return made;
}

// Keeps the GUI thread's longest wait between two of its events while work runs: a timer that
// should fire every millisecond.
class GapWatch
{
public:
    GapWatch()
    {
        tick_.setInterval(1);
        QObject::connect(&tick_, &QTimer::timeout, [this] { mark(); });
        clock_.start();
        tick_.start();
    }
    double longestMs() const { return double(longest_) / 1e6; }

private:
    void mark()
    {
        const qint64 now = clock_.nsecsElapsed();
        longest_ = std::max(longest_, now - last_);
        last_ = now;
    }
    QTimer tick_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
    qint64 longest_ = 0;
};

class CountingSource : public forms::ImageSource
{
public:
    explicit CountingSource(std::atomic<int>& opens)
        : opens_(opens), file_(forms::fileImageSource())
    {}
    bool open(const std::string& path) override
    {
        ++opens_;
        return file_->open(path);
    }
    std::int64_t read(char* data, std::int64_t most) override { return file_->read(data, most); }
    void close() override { file_->close(); }
    std::optional<core::FileStamp> openStamp() override { return file_->openStamp(); }

private:
    std::atomic<int>& opens_;
    std::unique_ptr<forms::ImageSource> file_;
};

// Identifies the folder once; the seconds from the request to the whole result (the per-user
// file's save comes after it, off the clock, as the player sees it).
double identifyOnce(const std::string& userFolder, const Folder& images, std::atomic<int>* opens,
                    double* longestGapMs, std::size_t* known = nullptr)
{
    forms::ImageSourceMaker source = forms::fileImageSource;
    if (opens)
        source = [opens] { return std::make_unique<CountingSource>(*opens); };
    forms::CartridgeIdentifier identifier(userFolder, source);
    QEventLoop loop;
    QElapsedTimer clock;
    double seconds = 0;
    QObject::connect(&identifier, &forms::CartridgeIdentifier::finished,
                     [&](const core::KnownCartridges& all) {
                         seconds = double(clock.nsecsElapsed()) / 1e9;
                         if (known)
                             *known = all.size();
                         loop.quit();
                     });
    GapWatch gaps;
    clock.start();
    identifier.identify({images.path, images.names, {kList}});
    loop.exec();
    if (longestGapMs)
        *longestGapMs = std::max(*longestGapMs, gaps.longestMs());
    return seconds;
}

void BM_Known_Floor(benchmark::State& state)
{
    const Folder& images = folder(state.range(0) != 0);
    std::vector<char> data(kImageSize);
    for (auto _ : state) {
        uLong crcs = 0;
        for (const std::string& name : images.names) {
            const int fd = ::open((images.path + "/" + name).c_str(), O_RDONLY | O_CLOEXEC);
            if (fd < 0)
                throw std::runtime_error("cannot open " + name);
            const ssize_t got = ::read(fd, data.data(), data.size());
            ::close(fd);
            crcs ^= ::crc32(0, reinterpret_cast<const Bytef*>(data.data()), uInt(got));
        }
        benchmark::DoNotOptimize(crcs);
    }
    state.SetItemsProcessed(state.iterations() * kImages);
}

// The identifier's thread, from a fresh per-user folder: every image read; what was found saved.
void BM_Known_Worker(benchmark::State& state)
{
    const Folder& images = folder(state.range(0) != 0);
    const std::string user = std::filesystem::absolute("bench-data/known-user-fresh").string();
    double gap = 0;
    std::size_t known = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(user);
        state.SetIterationTime(identifyOnce(user, images, nullptr, &gap, &known));
    }
    state.counters["longest_gap_ms"] = gap;
    state.counters["known"] = double(known);
    state.SetItemsProcessed(state.iterations() * kImages);
}

// The same work in slices of the event loop, as a timer would run it on the GUI thread: a slice
// takes images for up to 4 ms.
void BM_Known_Slices(benchmark::State& state)
{
    const Folder& images = folder(state.range(0) != 0);
    const forms::SoftwareListRead read = forms::readSoftwareList(QString::fromStdString(kList));
    double gap = 0;
    std::size_t known = 0;
    std::vector<char> data(kImageSize);
    for (auto _ : state) {
        core::KnownCartridges found;
        std::size_t next = 0;
        QEventLoop loop;
        QTimer slice;
        slice.setInterval(0);
        QObject::connect(&slice, &QTimer::timeout, [&] {
            QElapsedTimer clock;
            clock.start();
            while (next < images.names.size() && clock.nsecsElapsed() < 4000000) {
                const std::string path = images.path + "/" + images.names[next++];
                const std::optional<core::FileStamp> stamp = core::fileStamp(path);
                if (!stamp || !read.list.hasImageSize(stamp->size))
                    continue;
                QFile file(QString::fromStdString(path));
                if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
                    continue;
                const qint64 got = file.read(data.data(), qint64(data.size()));
                const std::uint32_t crc = core::continueCrc32(
                    0, reinterpret_cast<const unsigned char*>(data.data()), std::size_t(got));
                const core::SoftwareEntry* entry = core::matchImage(
                    read.list, std::uint64_t(got), crc, [&](std::uint64_t at, std::uint64_t n) {
                        return QCryptographicHash::hash(
                                   QByteArrayView(data.data() + at, qsizetype(n)),
                                   QCryptographicHash::Sha1)
                            .toHex()
                            .toStdString();
                    });
                if (entry)
                    found[images.names[next - 1]] = entry->cartridge;
            }
            if (next == images.names.size())
                loop.quit();
        });
        GapWatch gaps;
        slice.start();
        loop.exec();
        gap = std::max(gap, gaps.longestMs());
        known = found.size();
    }
    state.counters["longest_gap_ms"] = gap;
    state.counters["known"] = double(known);
    state.SetItemsProcessed(state.iterations() * kImages);
}

// A folder seen before: the per-user file read and each image's stamp taken; no image opened.
// The per-user folder is kept between runs, so that a run under strace (bench/known-opens.sh)
// sees the folder as seen before from its first iteration on.
void BM_Known_Seen(benchmark::State& state)
{
    const Folder& images = folder(state.range(0) != 0);
    const std::string user = std::filesystem::absolute("bench-data/known-user-seen").string();
    if (!std::filesystem::exists(user + "/known-images"))
        identifyOnce(user, images, nullptr, nullptr);
    std::atomic<int> opens{0};
    double gap = 0;
    for (auto _ : state)
        state.SetIterationTime(identifyOnce(user, images, &opens, &gap));
    state.counters["images_opened"] = double(opens);
    state.counters["longest_gap_ms"] = gap;
    state.SetItemsProcessed(state.iterations() * kImages);
}

} // namespace

BENCHMARK(BM_Known_Floor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Known_Worker)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_Known_Slices)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Known_Seen)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime();

int main(int argc, char** argv)
{
    return runBenchmarksWithWidgets(argc, argv);
}
