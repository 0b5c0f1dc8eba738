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

QString fromSystemText(const std::string& bytes)
{
#ifdef _WIN32
    return QString::fromStdString(bytes);
#else
    return QFile::decodeName(QByteArray::fromStdString(bytes));
#endif
}

} // namespace forms
