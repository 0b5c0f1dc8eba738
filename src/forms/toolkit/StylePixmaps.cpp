// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/toolkit/StylePixmaps.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>

#include <cstdint>
#include <cstring>

namespace forms {

namespace {

// Qt writes each number of the key as its bytes in memory order, low digit first.
template <typename T> QString hexBytes(T value)
{
    static const char digits[] = "0123456789abcdef";
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    QString text;
    for (unsigned char byte : bytes) {
        text += QLatin1Char(digits[byte & 0xf]);
        text += QLatin1Char(digits[byte >> 4]);
    }
    return text;
}

} // namespace

QString fusionGroupBoxFrame()
{
    return QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");
}

QString pixmapFileCacheKey(const QString& file)
{
    const QFileInfo info(file);
    const std::uint32_t pixmapType = 0; // a pixmap, not a bitmap
    return QStringLiteral("qt_pixmap") + info.absoluteFilePath() +
           hexBytes(std::uint32_t(info.lastModified().toSecsSinceEpoch())) +
           hexBytes(std::uint64_t(info.size())) + hexBytes(pixmapType);
}

void preloadStylePixmaps()
{
    if (QApplication::style()->name() != QLatin1String("fusion"))
        return;
    const QString frame = fusionGroupBoxFrame();
    const QString key = pixmapFileCacheKey(frame);
    QPixmap cached;
    if (QPixmapCache::find(key, &cached))
        return;
    QImageReader reader(frame, "png");
    reader.setAutoDetectImageFormat(false); // the PNG reader alone, no plugin asked
    const QImage image = reader.read();
    if (!image.isNull())
        QPixmapCache::insert(key, QPixmap::fromImage(image));
}

} // namespace forms
