// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/platform/SystemText.h"

#include <QFile>
#include <QStringEncoder>

namespace forms {

std::string toSystemText(const QString& text)
{
#ifdef _WIN32
    return text.toStdString();
#elif defined(__APPLE__)
    return QFile::encodeName(text).toStdString(); // which also normalises there
#else
    // What QFile::encodeName gives (toLocal8Bit's own encoder, with its flags), written straight
    // into the string: one copy and one QByteArray fewer at each Play.
    QStringEncoder encoder(QStringConverter::System, QStringEncoder::Flag::Stateless);
    std::string bytes(std::size_t(encoder.requiredSpace(text.size())), '\0');
    bytes.resize(std::size_t(encoder.appendToBuffer(bytes.data(), text) - bytes.data()));
    return bytes;
#endif
}

QString fromSystemText(std::string_view bytes)
{
#ifdef _WIN32
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
#else
    return QFile::decodeName(QByteArray(bytes.data(), qsizetype(bytes.size())));
#endif
}

} // namespace forms
