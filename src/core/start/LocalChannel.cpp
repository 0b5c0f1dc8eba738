// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/start/LocalChannel.h"

#include <algorithm>
#include <cerrno>
#include <thread>

#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace core {

namespace {

#ifdef MSG_NOSIGNAL
// A start that gave up closes its end: the launcher is not to be ended by SIGPIPE for it.
constexpr int kSendFlags = MSG_NOSIGNAL;
#else
constexpr int kSendFlags = 0;
#endif

// How often a busy listener or a held lock is looked at again.
constexpr auto kRetry = std::chrono::milliseconds(10);

// Fills address for path; false when the path is empty or does not fit. The address is zeroed
// first and a path as long as sun_path is refused, so an ending NUL remains: where sun_path has
// 108 bytes, 107 is the longest path.
bool addressOf(const std::string& path, sockaddr_un& address)
{
    address = {};
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof(address.sun_path))
        return false;
    path.copy(address.sun_path, path.size());
    return true;
}

// Non-blocking from the start, so that connect, send and recv report EAGAIN and the callers'
// deadlines govern the waiting. Close-on-exec keeps the socket out of programs this process
// starts.
FileDescriptor localSocket()
{
    return FileDescriptor(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
}

// The system tells the user id of the other end, so it does not depend on what the peer sends. A
// failed query counts as another user.
bool peerIsThisUser(int fd)
{
#ifdef SO_PEERCRED
    ucred peer{};
    socklen_t size = sizeof(peer);
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
#else
    uid_t uid = 0;
    gid_t gid = 0;
    return ::getpeereid(fd, &uid, &gid) == 0 && uid == ::getuid();
#endif
}

int millisecondsUntil(Deadline deadline)
{
    // Rounded up: with 0.3 ms left poll gets 1, not 0, which would make it return at once. Past
    // the deadline the result is 0, and poll looks just once.
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return int(std::max<long long>(0, left.count()));
}

// Waits until fd is ready for events or the deadline passes.
bool waitFor(int fd, short events, Deadline deadline)
{
    for (;;) {
        pollfd entry{fd, events, 0};
        const int ready = ::poll(&entry, 1, millisecondsUntil(deadline));
        if (ready > 0)
            return true;
        // A signal's interruption goes round again with the time left worked out anew, so signals
        // do not prolong the wait.
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

} // namespace

bool ownedByAnotherUser(const std::string& path)
{
    struct stat status
    {
    };
    // lstat looks at a symbolic link itself, not at its target. When nothing can be read at path
    // the answer is false, and connecting then finds out the rest.
    return ::lstat(path.c_str(), &status) == 0 && status.st_uid != ::getuid();
}

FileDescriptor connectLocal(const std::string& path, Deadline deadline)
{
    sockaddr_un address{};
    if (!addressOf(path, address))
        return {};
    for (;;) {
        FileDescriptor fd = localSocket();
        if (!fd.valid())
            return {};
        // The peer can be checked only once connected. When it is another user, fd closes on
        // return and nothing has been sent to it.
        if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0)
            return peerIsThisUser(fd.get()) ? std::move(fd) : FileDescriptor();
        // A local socket connects at once or not at all, but for a listener whose queue is
        // full: its launcher is there, busy.
        if (errno != EAGAIN && errno != EINTR)
            return {};
        // Gives up when the next pause would end at or after the deadline, rather than sleeping
        // through it.
        if (std::chrono::steady_clock::now() + kRetry >= deadline)
            return {};
        std::this_thread::sleep_for(kRetry);
    }
}

std::string exchangeLocal(int fd, std::string_view request, std::size_t answerSize,
                          Deadline deadline)
{
    while (!request.empty()) {
        // send may take only part of the request, so the loop goes on with the rest. A full buffer
        // waits for room until the deadline, an interrupted call is repeated, and other failures
        // return an empty answer.
        const ssize_t sent = ::send(fd, request.data(), request.size(), kSendFlags);
        if (sent > 0)
            request.remove_prefix(std::size_t(sent));
        else if (errno == EAGAIN ? !waitFor(fd, POLLOUT, deadline) : errno != EINTR)
            return {};
    }
    std::string answer;
    while (answer.size() < answerSize) {
        char buffer[64];
        // Asks for no more than is still missing: with 3 bytes wanted and 1 read, at most 2. A
        // close, a failure or the deadline ends the loop with a partial answer, so the caller has
        // to compare what it gets.
        const ssize_t got =
            ::recv(fd, buffer, std::min(sizeof(buffer), answerSize - answer.size()), 0);
        if (got > 0)
            answer.append(buffer, std::size_t(got));
        else if (got == 0)
            break;
        else if (errno == EAGAIN ? !waitFor(fd, POLLIN, deadline) : errno != EINTR)
            break;
    }
    return answer;
}

// Bytes may have been appended even when this returns false, as data and the close can arrive
// together; received is worth decoding either way. True also means that the limit was reached.
// decodeHandOver reports TooLong only above kHandOverMaxSize, so a limit equal to that size would
// not let it show.
bool receiveWaiting(int fd, std::string& received, std::size_t limit)
{
    while (received.size() < limit) {
        char buffer[4096];
        const ssize_t got =
            ::recv(fd, buffer, std::min(sizeof(buffer), limit - received.size()), 0);
        if (got > 0)
            received.append(buffer, std::size_t(got));
        else if (got == 0)
            return false;
        else if (errno == EAGAIN || errno == EWOULDBLOCK)
            return true;
        else if (errno != EINTR)
            return false;
    }
    return true;
}

// Whatever the buffer does not take is dropped without notice, which is why this suits short
// answers only.
void sendWaiting(int fd, std::string_view data)
{
    while (!data.empty()) {
        const ssize_t sent = ::send(fd, data.data(), data.size(), kSendFlags);
        if (sent > 0)
            data.remove_prefix(std::size_t(sent));
        else if (errno != EINTR)
            return;
    }
}

// fd_ is set last, so an early return leaves isListening() false. The old file has to go before
// bind, which refuses a path that exists.
LocalListener::LocalListener(std::string path) : path_(std::move(path))
{
    sockaddr_un address{};
    if (!addressOf(path_, address))
        return;
    FileDescriptor fd = localSocket();
    if (!fd.valid())
        return;
    // Only reached when connecting failed: what is there is a leftover of a launcher gone.
    ::unlink(path_.c_str());
    if (::bind(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
        return;
    // Access is narrowed before listen: until then connecting is refused, so nobody gets in under
    // wider permissions.
    struct stat status
    {
    };
    // The user's own: nobody else may connect (each peer is checked as well).
    if (::chmod(path_.c_str(), S_IRUSR | S_IWUSR) != 0 || ::lstat(path_.c_str(), &status) != 0 ||
        ::listen(fd.get(), SOMAXCONN) != 0) {
        ::unlink(path_.c_str());
        return;
    }
    // Together these identify the file made here, even if another one later takes the same path.
    device_ = status.st_dev;
    inode_ = status.st_ino;
    fd_ = std::move(fd);
}

LocalListener::~LocalListener()
{
    // Without a descriptor the constructor left no file of its own, so whatever is at the path
    // belongs to someone else.
    if (!fd_.valid())
        return;
    struct stat status
    {
    };
    if (::lstat(path_.c_str(), &status) == 0 && status.st_dev == device_ && status.st_ino == inode_)
        ::unlink(path_.c_str());
}

FileDescriptor LocalListener::accept() const
{
    for (;;) {
        // The flags are given again because accepted sockets do not inherit them from the
        // listening one on Linux.
        FileDescriptor connection(
            ::accept4(fd_.get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
        if (!connection.valid()) {
            // A client that left while queued is skipped, as another may be waiting behind it.
            // Other errors, EAGAIN for an empty queue among them, end the search.
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return {};
        }
        if (peerIsThisUser(connection.get()))
            return connection;
    }
}

bool FileLock::lockBefore(Deadline deadline)
{
    // The descriptor is kept while the lock is held, so a further call finds it open and succeeds
    // again. O_NOFOLLOW refuses a symbolic link at the path, so no file is opened or created
    // through one.
    if (!fd_.valid())
        fd_ = openFile(path_, O_RDWR | O_CREAT | O_NOFOLLOW, 0600);
    if (!fd_.valid())
        return false;
    for (;;) {
        // LOCK_NB because a blocking flock would know nothing of the deadline. The lock belongs to
        // this opening of the file, so two FileLocks on one path exclude each other even within a
        // process.
        if (::flock(fd_.get(), LOCK_EX | LOCK_NB) == 0)
            return true;
        if (errno != EWOULDBLOCK && errno != EINTR)
            break;
        if (std::chrono::steady_clock::now() + kRetry >= deadline)
            break;
        std::this_thread::sleep_for(kRetry);
    }
    fd_.close();
    return false;
}

} // namespace core
