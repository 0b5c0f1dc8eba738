// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;

namespace forms {

// Fusion draws every group box's frame from an image in Qt's resources, read with QPixmap(file).
// That load lets every image plugin look at the file first (loading the GIF, ICO and JPEG plugins
// and libjpeg) before Qt's own PNG reader takes it. Reading it here with the PNG reader alone,
// into the cache entry that QPixmap(file) looks up, keeps the first paint from loading them; the
// style then draws the very same pixels. Does nothing under another style.
void preloadStylePixmaps();

// The file Fusion draws a group box's frame from.
QString fusionGroupBoxFrame();

// The QPixmapCache key under which QPixmap(file) keeps a pixmap loaded from file: Qt's own
// (Qt 6's QPixmap::load), which Qt does not publish. Should a Qt release change it, the style
// reads the file as it did before, and the forms tests fail to say so.
QString pixmapFileCacheKey(const QString& file);

} // namespace forms
