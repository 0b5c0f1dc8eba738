// Build-time tool: draws the program's icon at each size the icon theme asks for, from the one
// XPM picture, so the installed icons never drift from the one the windows show.
//
//   icon_maker ICON.xpm THEME_DIR NAME SIZE...   writes THEME_DIR/SIZExSIZE/apps/NAME.png
//   icon_maker --ico FILE.ico ICON.xpm SIZE...   writes one Windows icon holding every size

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QList>
#include <QSaveFile>
#include <QString>

#include <cstdio>

namespace {

// Pixel art: whole pixels first (the smallest whole multiple at least as big), then a smooth
// step down, so no pixel comes out wider than its neighbours.
QImage drawn(const QImage& icon, int size)
{
    const int factor = (size + icon.width() - 1) / icon.width();
    const QImage sharp = icon.scaled(icon.width() * factor, icon.height() * factor,
                                     Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return sharp.width() == size
               ? sharp
               : sharp.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// An icon file holds sides up to 256 pixels; a theme's PNGs may be bigger.
bool readSizes(int argc, char** argv, int first, int largest, QList<int>& sizes)
{
    for (int i = first; i < argc; ++i) {
        const int size = QString::fromLatin1(argv[i]).toInt();
        if (size <= 0 || size > largest) {
            std::fprintf(stderr, "icon_maker: %s is not a size (1 to %d)\n", argv[i], largest);
            return false;
        }
        sizes.append(size);
    }
    return true;
}

void appendLittleEndian(QByteArray& bytes, quint32 value, int width)
{
    for (int i = 0; i < width; ++i)
        bytes.append(char((value >> (8 * i)) & 0xFF));
}

// The icon file format: a directory of images, each stored as a PNG (which Windows reads in an
// icon since Vista), in the order of sizes.
QByteArray iconFile(const QImage& icon, const QList<int>& sizes)
{
    QList<QByteArray> images;
    for (const int size : sizes) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        drawn(icon, size).convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG");
        images.append(png);
    }
    QByteArray file;
    appendLittleEndian(file, 0, 2); // reserved
    appendLittleEndian(file, 1, 2); // an icon, not a cursor
    appendLittleEndian(file, quint32(sizes.size()), 2);
    quint32 offset = quint32(6 + 16 * sizes.size());
    for (int i = 0; i < sizes.size(); ++i) {
        const quint32 side = sizes[i] == 256 ? 0 : quint32(sizes[i]); // 0 stands for 256
        appendLittleEndian(file, side, 1);
        appendLittleEndian(file, side, 1);
        appendLittleEndian(file, 0, 1);  // no palette
        appendLittleEndian(file, 0, 1);  // reserved
        appendLittleEndian(file, 1, 2);  // planes
        appendLittleEndian(file, 32, 2); // bits per pixel
        appendLittleEndian(file, quint32(images[i].size()), 4);
        appendLittleEndian(file, offset, 4);
        offset += quint32(images[i].size());
    }
    for (const QByteArray& image : images)
        file.append(image);
    return file;
}

QImage readIcon(const char* path)
{
    const QImage icon(QString::fromLocal8Bit(path), "XPM");
    if (icon.isNull())
        std::fprintf(stderr, "icon_maker: cannot read %s\n", path);
    return icon;
}

} // namespace

int main(int argc, char** argv)
{
    const bool ico = argc >= 2 && QByteArray(argv[1]) == "--ico";
    if (argc < 5) {
        std::fprintf(stderr, "Usage: icon_maker ICON.xpm THEME_DIR NAME SIZE...\n"
                             "       icon_maker --ico FILE.ico ICON.xpm SIZE...\n");
        return 2;
    }
    const QImage icon = readIcon(argv[ico ? 3 : 1]);
    if (icon.isNull())
        return 1;
    QList<int> sizes;
    if (!readSizes(argc, argv, 4, ico ? 256 : 65536, sizes))
        return 2;
    if (ico) {
        QSaveFile file(QString::fromLocal8Bit(argv[2]));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(iconFile(icon, sizes)) < 0 || !file.commit()) {
            std::fprintf(stderr, "icon_maker: cannot write %s\n", argv[2]);
            return 1;
        }
        return 0;
    }
    for (const int size : sizes) {
        const QString folder =
            QString::fromLocal8Bit(argv[2]) + QStringLiteral("/%1x%1/apps").arg(size);
        const QString file =
            folder + QLatin1Char('/') + QString::fromLocal8Bit(argv[3]) + QStringLiteral(".png");
        if (!QDir().mkpath(folder) || !drawn(icon, size).save(file, "PNG")) {
            std::fprintf(stderr, "icon_maker: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
