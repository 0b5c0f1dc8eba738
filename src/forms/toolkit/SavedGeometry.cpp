// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/toolkit/SavedGeometry.h"

#include <QByteArray>
#include <QDataStream>

namespace forms {

// Decodes the bytes field by field in the order they were written, testing the header before
// reading the body, and gives nothing for a foreign or cut-off input.
std::optional<SavedGeometry> readSavedGeometry(const QByteArray& bytes)
{
    // The layout QWidget::saveGeometry() writes, in the stream version it sets.
    QDataStream stream(bytes);
    stream.setVersion(QDataStream::Qt_4_0);
    quint32 magic = 0;
    quint16 major = 0;
    quint16 minor = 0;
    stream >> magic >> major >> minor;
    if (magic != 0x1D9D0CB || major != 3)
        return std::nullopt;
    SavedGeometry saved;
    qint32 screen = 0;
    quint8 maximized = 0;
    quint8 fullScreen = 0;
    qint32 screenWidth = 0;
    stream >> saved.frame >> saved.normal >> screen >> maximized >> fullScreen >> screenWidth >>
        saved.geometry;
    // The stream keeps its first error, so one test here covers each read above. normal is not
    // tested and may come back invalid.
    if (stream.status() != QDataStream::Ok || !saved.frame.isValid() || !saved.geometry.isValid())
        return std::nullopt;
    saved.screen = screen;
    saved.maximized = maximized != 0;
    saved.fullScreen = fullScreen != 0;
    return saved;
}

} // namespace forms
