// Build-time tool: draws the program's icon at each size the icon theme asks for, from the one
// XPM picture, so the installed icons never drift from the one the windows show.
//
//   icon_maker ICON.xpm THEME_DIR NAME SIZE...   writes THEME_DIR/SIZExSIZE/apps/NAME.png

#include <QDir>
#include <QImage>
#include <QString>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "Usage: icon_maker ICON.xpm THEME_DIR NAME SIZE...\n");
        return 2;
    }
    const QImage icon(QString::fromLocal8Bit(argv[1]), "XPM");
    if (icon.isNull()) {
        std::fprintf(stderr, "icon_maker: cannot read %s\n", argv[1]);
        return 1;
    }
    for (int i = 4; i < argc; ++i) {
        const int size = QString::fromLatin1(argv[i]).toInt();
        if (size <= 0) {
            std::fprintf(stderr, "icon_maker: %s is not a size\n", argv[i]);
            return 2;
        }
        // Pixel art: whole pixels first (the smallest whole multiple at least as big), then a
        // smooth step down, so no pixel comes out wider than its neighbours.
        const int factor = (size + icon.width() - 1) / icon.width();
        const QImage sharp = icon.scaled(icon.width() * factor, icon.height() * factor,
                                         Qt::IgnoreAspectRatio, Qt::FastTransformation);
        const QImage image = sharp.width() == size ? sharp
                                                   : sharp.scaled(size, size, Qt::IgnoreAspectRatio,
                                                                  Qt::SmoothTransformation);
        const QString folder =
            QString::fromLocal8Bit(argv[2]) + QStringLiteral("/%1x%1/apps").arg(size);
        const QString file =
            folder + QLatin1Char('/') + QString::fromLocal8Bit(argv[3]) + QStringLiteral(".png");
        if (!QDir().mkpath(folder) || !image.save(file, "PNG")) {
            std::fprintf(stderr, "icon_maker: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
