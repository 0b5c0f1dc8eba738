// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/toolkit/FileListModel.h"

#include "core/files/PathNames.h"
#include "forms/platform/SystemText.h"

#include <QSize>

namespace forms {

void FileListModel::setNames(std::vector<std::string> names)
{
    beginResetModel();
    names_ = std::move(names);
    ownCount_ = names_.size();
    appended_.clear();
    endResetModel();
}

void FileListModel::appendPaths(const std::vector<std::string>& paths)
{
    if (paths.empty())
        return;
    beginInsertRows(QModelIndex(), int(names_.size()), int(names_.size() + paths.size()) - 1);
    for (const std::string& path : paths) {
        names_.push_back(core::splitPath(path).name);
        appended_.push_back(path);
    }
    endInsertRows();
}

std::string FileListModel::appendedPath(int row) const
{
    const std::size_t index = std::size_t(row);
    return index >= ownCount_ && index < names_.size() ? appended_[index - ownCount_]
                                                       : std::string();
}

int FileListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(names_.size());
}

QVariant FileListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(names_.size()))
        return {};
    if (role == Qt::DisplayRole)
        return fromSystemText(names_[std::size_t(index.row())]);
    if (role == Qt::SizeHintRole)
        return QSize(0, itemHeight_);
    return {};
}

} // namespace forms
