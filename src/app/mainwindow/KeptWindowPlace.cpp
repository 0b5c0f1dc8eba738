// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindow/KeptWindowPlace.h"

#include <QByteArray>
#include <QWidget>

KeptWindowPlace::KeptWindowPlace(QWidget* window, const std::string& userFolder)
    : window_(window), place_(userFolder)
{}

void KeptWindowPlace::restore()
{
    place_.load();
    const auto& bytes = place_.bytes();
    if (!bytes)
        return;
    // Qt moves a place on a screen that has gone onto one that is there.
    window_->restoreGeometry(QByteArray::fromStdString(*bytes));
}

void KeptWindowPlace::remember(UserStoreFailure& stores, UserStoreFailure::Tell tell)
{
    place_.remember(window_->saveGeometry().toStdString());
    stores.save([this] { place_.save(); }, tell);
}
