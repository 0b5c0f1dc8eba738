// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/files/FileStamp.h"
#include "forms/known/ImageSource.h"

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

// What the identifier's reader did, as tests count it from another thread: each open, in turn,
// the chunks read, the opens before the window had painted (painted set by the test), and a
// refusal, a fault or a pause where a case puts one.
struct Reads
{
    std::mutex mutex;
    std::map<std::string, int> opens;
    std::vector<std::string> order; // each open, in turn
    std::map<std::string, int> chunks;
    std::atomic<bool> painted{false};
    int opensBeforePaint = 0;
    std::function<bool(const std::string&)> fails;                 // open refused
    std::function<void(const std::string&, int chunk)> beforeRead; // a fault or a pause
    int opened(const std::string& path)
    {
        const std::lock_guard<std::mutex> lock(mutex);
        return opens[path];
    }
    int totalOpens()
    {
        const std::lock_guard<std::mutex> lock(mutex);
        int total = 0;
        for (const auto& [path, count] : opens)
            total += count;
        return total;
    }
};

class CountingSource : public forms::ImageSource
{
public:
    explicit CountingSource(Reads& reads) : reads_(reads), file_(forms::fileImageSource()) {}
    bool open(const std::string& path) override
    {
        {
            const std::lock_guard<std::mutex> lock(reads_.mutex);
            ++reads_.opens[path];
            reads_.order.push_back(path);
            if (!reads_.painted)
                ++reads_.opensBeforePaint;
        }
        path_ = path;
        chunk_ = 0;
        if (reads_.fails && reads_.fails(path))
            return false;
        return file_->open(path);
    }
    std::int64_t read(char* data, std::int64_t most) override
    {
        if (reads_.beforeRead)
            reads_.beforeRead(path_, chunk_);
        ++chunk_;
        {
            const std::lock_guard<std::mutex> lock(reads_.mutex);
            ++reads_.chunks[path_];
        }
        return file_->read(data, most);
    }
    void close() override { file_->close(); }
    std::optional<core::FileStamp> openStamp() override { return file_->openStamp(); }

private:
    Reads& reads_;
    std::unique_ptr<forms::ImageSource> file_;
    std::string path_;
    int chunk_ = 0;
};

inline forms::ImageSourceMaker counting(Reads& reads)
{
    return [&reads] { return std::make_unique<CountingSource>(reads); };
}

} // namespace testsupport
