// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/known/ImageSource.h"

#include <QFile>

namespace forms {
namespace {

class FileImageSource : public ImageSource
{
public:
    bool open(const std::string& path) override
    {
        file_.setFileName(QFile::decodeName(QByteArray::fromStdString(path)));
        // Unbuffered: each chunk is read straight into the caller's buffer.
        return file_.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    std::int64_t read(char* data, std::int64_t most) override { return file_.read(data, most); }
    void close() override { file_.close(); }

private:
    QFile file_;
};

} // namespace

std::unique_ptr<ImageSource> fileImageSource()
{
    return std::make_unique<FileImageSource>();
}

} // namespace forms
