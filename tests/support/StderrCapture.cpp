// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/StderrCapture.h"

#include "support/TempDir.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <unistd.h>
#endif

namespace testsupport {
namespace {

// A new file of its own, open for writing: its descriptor, and its name in path.
int makeFile(std::string& path)
{
#ifdef _WIN32
    std::random_device seed;
    std::mt19937 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path candidate =
            std::filesystem::temp_directory_path() /
            ("stderr-" + std::to_string(random() % 1000000000u));
        const int fd = ::_wopen(candidate.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY,
                                _S_IREAD | _S_IWRITE);
        if (fd >= 0) {
            path = candidate.u8string();
            return fd;
        }
    }
    return -1;
#else
    char name[] = "/tmp/stderr-XXXXXX";
    const int fd = ::mkstemp(name);
    path = name;
    return fd;
#endif
}

#ifdef _WIN32
int dup(int fd)
{
    return ::_dup(fd);
}
int dup2(int from, int to)
{
    return ::_dup2(from, to);
}
int close(int fd)
{
    return ::_close(fd);
}
#else
using ::close;
using ::dup;
using ::dup2;
#endif

} // namespace

StderrCapture::StderrCapture()
{
    const int fd = makeFile(path_);
    if (fd < 0)
        qFatal("cannot make a file for standard error");
    std::fflush(stderr);
    saved_ = dup(2);
    dup2(fd, 2);
    close(fd);
}

StderrCapture::~StderrCapture()
{
    std::fflush(stderr);
    dup2(saved_, 2);
    close(saved_);
    std::error_code error;
    std::filesystem::remove(std::filesystem::u8path(path_), error);
}

QString StderrCapture::text() const
{
    return QString::fromStdString(readFile(path_));
}

} // namespace testsupport
