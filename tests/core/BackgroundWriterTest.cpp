// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/BackgroundWriter.h"

#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// What the writes did, in the order they did it, from the writer's thread.
class Done
{
public:
    // The returned function keeps a pointer to this object and runs on the writer's thread, so a
    // Done has to outlive its writer. The tests declare it first, which destroys it last.
    std::function<void()> noting(std::string what)
    {
        return [this, what] {
            const std::lock_guard<std::mutex> lock(mutex_);
            done_.push_back(what);
        };
    }
    std::vector<std::string> list()
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        return done_;
    }

private:
    std::mutex mutex_;
    std::vector<std::string> done_;
};

// A write that holds the writer until released, so that what is posted meanwhile waits.
struct Gate
{
    // A promise can be set just once, so a Gate serves a single write.
    std::promise<void> entered;
    std::promise<void> released;
    std::function<void()> write()
    {
        return [this] {
            entered.set_value();
            released.get_future().wait();
        };
    }
};

TEST(BackgroundWriter, DrainWaitsForEveryWriteInTheOrderPosted)
{
    Done done;
    core::BackgroundWriter writer;
    for (const char* file : {"a", "b", "c"})
        writer.post(file, done.noting(file));
    writer.drain();
    EXPECT_EQ(done.list(), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(BackgroundWriter, OnlyTheNewestContentsOfAWaitingFileAreWritten)
{
    Done done;
    Gate gate;
    core::BackgroundWriter writer;
    writer.post("gate", gate.write());
    // Wait until the gate's write is running. Before that the posts below might be written one by
    // one, and nothing would be waiting to be replaced.
    gate.entered.get_future().wait();
    writer.post("settings", done.noting("settings 1"));
    writer.post("games", done.noting("games"));
    writer.post("settings", done.noting("settings 2"));
    gate.released.set_value();
    writer.drain();
    // In its first place, with its newest contents.
    EXPECT_EQ(done.list(), (std::vector<std::string>{"settings 2", "games"}));
}

TEST(BackgroundWriter, AFailedWriteIsCountedAndTheNextOnesAreWritten)
{
    Done done;
    core::BackgroundWriter writer;
    // The exception leaves the write on the writer's thread; it has to be caught there and
    // counted, or the program would end.
    writer.post("a", [] { throw std::runtime_error("disk full"); });
    writer.post("b", done.noting("b"));
    writer.drain();
    EXPECT_EQ(writer.failures(), 1);
    EXPECT_EQ(done.list(), std::vector<std::string>{"b"});
}

TEST(BackgroundWriter, WhatWasPostedIsWrittenBeforeTheWriterGoes)
{
    Done done;
    Gate gate;
    {
        // The inner scope destroys the writer without a drain, so its destructor alone has to see
        // to the waiting write.
        core::BackgroundWriter writer;
        writer.post("gate", gate.write());
        gate.entered.get_future().wait();
        writer.post("last", done.noting("last"));
        // Released before the scope ends, since the destructor would otherwise wait for a gate
        // that nobody opens.
        gate.released.set_value();
    }
    EXPECT_EQ(done.list(), std::vector<std::string>{"last"});
}

TEST(BackgroundWriter, AWriterThatWroteNothingEndsAtOnce)
{
    core::BackgroundWriter writer;
    writer.drain();
    EXPECT_EQ(writer.failures(), 0);
}

} // namespace
