// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/BackgroundWriter.h"

#include <algorithm>

namespace core {

BackgroundWriter::BackgroundWriter() = default;

BackgroundWriter::~BackgroundWriter()
{
    if (!thread_.joinable())
        return;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void BackgroundWriter::post(std::string key, std::function<void()> write)
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        const auto same = std::find_if(waiting_.begin(), waiting_.end(),
                                       [&](const auto& waiting) { return waiting.first == key; });
        if (same != waiting_.end())
            same->second = std::move(write);
        else
            waiting_.emplace_back(std::move(key), std::move(write));
        // Started at the first write, not with the window: a start that changes nothing never
        // waits for a thread.
        if (!thread_.joinable())
            thread_ = std::thread([this] { run(); });
    }
    changed_.notify_all();
}

void BackgroundWriter::drain()
{
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return waiting_.empty() && !writing_; });
}

int BackgroundWriter::failures() const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    return failures_;
}

void BackgroundWriter::run()
{
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (waiting_.empty())
            return; // stopping, with everything written
        std::function<void()> write = std::move(waiting_.front().second);
        waiting_.pop_front();
        writing_ = true;
        lock.unlock();
        bool failed = false;
        try {
            write();
        } catch (...) {
            failed = true;
        }
        lock.lock();
        writing_ = false;
        failures_ += failed ? 1 : 0;
        changed_.notify_all();
    }
}

} // namespace core
