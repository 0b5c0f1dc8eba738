// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// POSIX only (Windows has its named pipe): a local stream socket at a path, the channel between
// a start and the launcher already running, with descriptors the caller's event loop watches.
#include "core/files/FileDescriptor.h"

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

namespace core {

using Deadline = std::chrono::steady_clock::time_point;

// True when something at path belongs to another user: in the shared temporary folder another
// user could have put a socket of this name first, and a request (a path of this user's) goes
// only to the user's own launcher.
bool ownedByAnotherUser(const std::string& path);

// Connected to the socket at path, non-blocking, waiting until deadline at most for room in a
// busy listener's queue; invalid when nobody listens there (no socket, one left behind by a
// launcher gone), the one listening is another user, or time runs out.
FileDescriptor connectLocal(const std::string& path, Deadline deadline);

// Sends request whole, then reads until answerSize bytes came, the other side closed, or the
// deadline passed: what was read.
std::string exchangeLocal(int fd, std::string_view request, std::size_t answerSize,
                          Deadline deadline);

// Reads what has arrived without waiting, appending it to received but never past limit bytes
// in all. False once the other side has closed or failed.
bool receiveWaiting(int fd, std::string& received, std::size_t limit);

// Sends without waiting what the socket's buffer takes at once (a short answer, all of it).
void sendWaiting(int fd, std::string_view data);

// A socket listening at a path, non-blocking, for this user only. Removes its socket file when
// it goes, so that the next start finds nobody and serves at once.
class LocalListener
{
public:
    // Replaces a socket left at path by a launcher gone; not listening when that fails.
    explicit LocalListener(std::string path);
    ~LocalListener();
    LocalListener(const LocalListener&) = delete;
    LocalListener& operator=(const LocalListener&) = delete;

    bool isListening() const { return fd_.valid(); }
    int descriptor() const { return fd_.get(); }
    // One waiting connection, non-blocking; invalid when none waits. A connection from another
    // user is closed unanswered.
    FileDescriptor accept() const;

private:
    std::string path_;
    FileDescriptor fd_;
    // The socket file this one made: only that one is removed, never one that replaced it.
    dev_t device_ = 0;
    ino_t inode_ = 0;
};

// An advisory lock on a file, held until the object goes; the system frees it when its process
// ends, however it ends. No content and no sync: a lock file lost in a crash is made again.
class FileLock
{
public:
    explicit FileLock(std::string path) : path_(std::move(path)) {}
    // Retries until deadline; true once held.
    bool lockBefore(Deadline deadline);
    void unlock() { fd_.close(); }

private:
    std::string path_;
    FileDescriptor fd_;
};

} // namespace core
