// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindow/FileNamesShown.h"

#include "forms/toolkit/TFileListBox.h"

#include <QAction>

FileNamesShown::FileNamesShown(forms::TFileListBox* list, const std::string& userFolder)
    : QObject(list), list_(list), action_(new QAction(tr("Show file &names"), list)),
      store_(userFolder)
{
    // A one-line file, read before the list first fills so that it fills once, as kept.
    store_.load();
    auto* separator = new QAction(list);
    separator->setSeparator(true);
    action_->setCheckable(true);
    action_->setChecked(store_.showsFileNames());
    list_->setShowFileNames(store_.showsFileNames());
    list_->addActions({separator, action_});
    connect(action_, &QAction::triggered, this, &FileNamesShown::show);
}

void FileNamesShown::show(bool fileNames)
{
    list_->setShowFileNames(fileNames);
    store_.remember(fileNames);
    emit changed();
}
