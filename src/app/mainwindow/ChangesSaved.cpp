// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindow/ChangesSaved.h"

namespace {

// Long enough that typing a number is one change, short enough that little is ever lost.
constexpr int kSaveDelayMs = 1000;

} // namespace

ChangesSaved::ChangesSaved(QObject* parent, std::function<std::vector<Write>()> prepare)
    : QObject(parent), prepare_(std::move(prepare))
{
    due_.setSingleShot(true);
    due_.setInterval(kSaveDelayMs);
    connect(&due_, &QTimer::timeout, this, [this] { saveNow(); });
}

void ChangesSaved::changed()
{
    due_.start();
}

void ChangesSaved::settle()
{
    due_.stop();
    writer_.drain();
}

void ChangesSaved::saveNow()
{
    // Nothing to tell the player here: a file that cannot be written is told at the close.
    try {
        for (Write& write : prepare_())
            writer_.post(std::move(write.first), std::move(write.second));
    } catch (const std::exception&) {
    }
}
