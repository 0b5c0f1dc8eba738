#include "forms/ApplicationTitle.h"

#include "core/ApplicationTitle.h"

#include <QCoreApplication>
#include <QFile>
#include <QString>

namespace forms {

QString applicationTitle()
{
    const std::string path =
        QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString();
    return QFile::decodeName(QByteArray::fromStdString(core::applicationTitle(path)));
}

} // namespace forms
