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

std::string ProgramDigests::sha256(const std::string& path)
{
    const std::optional<core::FileStamp> before = core::fileStamp(path);
    if (!before) {
        known_.erase(path);
        return {};
    }
    const auto found = known_.find(path);
    if (found != known_.end() && found->second.first == *before)
        return found->second.second;
    std::string digest = fileSha256(path);
    if (!digest.empty() && core::fileStamp(path) == before)
        known_[path] = {*before, digest};
    else
        known_.erase(path);
    return digest;
}

} // namespace forms
