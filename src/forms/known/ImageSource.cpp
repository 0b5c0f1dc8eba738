// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/known/ImageSource.h"

#ifdef _WIN32
#include "forms/platform/SystemText.h"

#include <QFile>
#else
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace forms {
namespace {

#ifdef _WIN32
class FileImageSource : public ImageSource
{
public:
    bool open(const std::string& path) override
    {
        file_.setFileName(fromSystemText(path));
        // Unbuffered: each chunk is read straight into the caller's buffer.
        return file_.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    std::int64_t read(char* data, std::int64_t most) override { return file_.read(data, most); }
    void close() override { file_.close(); }

private:
    QFile file_;
};
#else
// The descriptor calls themselves: an image is read once, in a chunk or two, and what a file
// object adds around them would cost as much as the reading.
class FileImageSource : public ImageSource
{
public:
    ~FileImageSource() override { close(); }
    bool open(const std::string& path) override
    {
        close();
        fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        return fd_ >= 0;
    }
    std::int64_t read(char* data, std::int64_t most) override
    {
        for (;;) {
            const ssize_t got = ::read(fd_, data, std::size_t(most));
            if (got >= 0 || errno != EINTR)
                return got;
        }
    }
    std::optional<core::FileStamp> openStamp() override { return core::fileStampOf(fd_); }
    void close() override
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_ = -1;
};
#endif

} // namespace

std::unique_ptr<ImageSource> fileImageSource()
{
    return std::make_unique<FileImageSource>();
}

} // namespace forms
