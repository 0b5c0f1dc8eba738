// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <sys/mman.h>
#include <unistd.h>

namespace fuzzsupport {

// The bytes as C escapes, so that a broken property's report can be read and pasted into a test.
inline std::string escaped(const std::string& bytes)
{
    std::string out;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && byte != '\\' && byte != '"') {
            out += c;
        } else {
            char code[5];
            std::snprintf(code, sizeof code, "\\x%02X", byte);
            out += code;
        }
    }
    return out;
}

// Ends the run when a property does not hold; libFuzzer then keeps the input as a crash file.
inline void require(bool holds, const char* property, const std::string& detail = {})
{
    if (holds)
        return;
    std::fprintf(stderr, "property broken: %s\n  %s\n", property, escaped(detail).c_str());
    std::abort();
}

inline std::string bytesOf(const void* data, std::size_t size)
{
    return std::string(static_cast<const char*>(data), size);
}

// A file that lives in memory only and is reached by name through /proc/self/fd, so that every
// input goes through the real file operations (open, end test, read) without touching the disk.
class MemoryFile
{
public:
    MemoryFile() : fd_(::memfd_create("fuzz-input", MFD_CLOEXEC))
    {
        require(fd_ >= 0, "memfd_create works");
        path_ = "/proc/self/fd/" + std::to_string(fd_);
    }
    ~MemoryFile() { ::close(fd_); }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    const std::string& path() const { return path_; }

    void setContents(const std::uint8_t* data, std::size_t size)
    {
        require(::ftruncate(fd_, 0) == 0, "the memory file can be emptied");
        std::size_t done = 0;
        while (done < size) {
            const ssize_t n = ::pwrite(fd_, data + done, size - done, off_t(done));
            require(n > 0, "the memory file takes the input");
            done += std::size_t(n);
        }
    }

private:
    int fd_;
    std::string path_;
};

} // namespace fuzzsupport
