// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start/OpenWindowSlot.h"

#include "core/start/HandOverName.h"

#include <QDir>
#include <QLockFile>

#include <algorithm>
#include <string>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace {

// More windows than a player opens side by side; past them the step repeats.
constexpr int kNumbers = 16;

} // namespace

OpenWindowSlot::OpenWindowSlot(const QString& base)
{
    for (number_ = 0; number_ < kNumbers; ++number_) {
        auto lock =
            std::make_unique<QLockFile>(base + QStringLiteral("-window-%1.lock").arg(number_));
        // Held for as long as the launcher runs: only a holder that is gone frees it, never age.
        lock->setStaleLockTime(0);
        if (lock->tryLock(0)) {
            lock_ = std::move(lock);
            return;
        }
        if (lock->error() != QLockFile::LockFailedError)
            break; // no lock file can be made there: nothing to number by
    }
    number_ = std::min(number_, kNumbers - 1);
}

OpenWindowSlot::~OpenWindowSlot() = default;

QString OpenWindowSlot::baseHere()
{
#ifdef _WIN32
    // The temporary folder is the user's own there.
    const std::string user = qEnvironmentVariable("USERNAME").toStdString();
    const std::string display = "session";
#else
    const std::string user = std::to_string(::getuid());
    QString shown = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (shown.isEmpty())
        shown = qEnvironmentVariable("DISPLAY");
    const std::string display = shown.toStdString();
#endif
    const QString name = QString::fromStdString(core::handOverSocketName(
        qEnvironmentVariable("XDG_RUNTIME_DIR").toStdString(), user, display));
    return QDir::isAbsolutePath(name) ? name : QDir(QDir::tempPath()).filePath(name);
}
