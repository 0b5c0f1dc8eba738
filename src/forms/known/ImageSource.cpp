// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/known/ImageSource.h"

#ifdef _WIN32
#include "forms/platform/SystemText.h"

#include <QFile>
#else
#include "core/files/FileDescriptor.h"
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
    bool open(const std::string& path) override
    {
        fd_ = core::openFile(path, O_RDONLY);
        return fd_.valid();
    }
    std::int64_t read(char* data, std::int64_t most) override
    {
        return core::readAll(fd_.get(), data, std::size_t(most));
    }
    std::optional<core::FileStamp> openStamp() override { return core::fileStampOf(fd_.get()); }
    void close() override { fd_ = core::FileDescriptor(); }

private:
    core::FileDescriptor fd_;
};
#endif

} // namespace

std::unique_ptr<ImageSource> fileImageSource()
{
    return std::make_unique<FileImageSource>();
}

} // namespace forms
