// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace core {

// Runs file writes on a thread of its own, one at a time in the order they were posted, so that
// a slow disk (a flush that takes a fifth of a second) never holds up the caller. A write posted
// under the key of one still waiting replaces it: only the newest contents of a file matter. A
// write that fails (it throws) is dropped; the caller's next full save tries again and reports.
class BackgroundWriter
{
public:
    BackgroundWriter();
    // Finishes what was posted before it returns.
    ~BackgroundWriter();
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    void post(std::string key, std::function<void()> write);
    // Waits until every write posted so far has been done: before the caller writes the same
    // files itself, so that no older contents land after its own.
    void drain();
    // How many posted writes failed so far.
    int failures() const;

private:
    void run();

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::pair<std::string, std::function<void()>>> waiting_;
    bool writing_ = false;
    bool stopping_ = false;
    int failures_ = 0;
    std::thread thread_;
};

} // namespace core
