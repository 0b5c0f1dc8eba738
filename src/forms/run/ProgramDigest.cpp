// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/run/ProgramDigest.h"

#include "forms/platform/SystemText.h"

#include <QCryptographicHash>
#include <QFile>

namespace forms {

std::string fileSha256(const std::string& path)
{
    QFile file(fromSystemText(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // addData(QIODevice*) reads to the end; a read error part way leaves it short, so the file's
    // end must have been reached for the digest to name the whole file.
    if (!hash.addData(&file) || !file.atEnd())
        return {};
    return hash.result().toHex().toStdString();
}

} // namespace forms
