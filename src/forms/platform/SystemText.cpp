// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/platform/SystemText.h"

#include <QFile>

namespace forms {

std::string toSystemText(const QString& text)
{
#ifdef _WIN32
    return text.toStdString();
#else
    return QFile::encodeName(text).toStdString();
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
