// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/toolkit/FileListModel.h"

#include "core/files/PathNames.h"
#include "forms/platform/SystemText.h"

#include <QSize>

namespace forms {

void FileListModel::setNames(core::NameList names)
{
    beginResetModel();
    names_ = std::move(names);
    appended_.clear();
    appendedNames_.clear();
    endResetModel();
}

void FileListModel::appendPaths(const std::vector<std::string>& paths)
{
    if (paths.empty())
        return;
    const int first = rowCount();
    beginInsertRows(QModelIndex(), first, first + int(paths.size()) - 1);
    for (const std::string& path : paths) {
        appendedNames_.push_back(core::splitPath(path).name);
        appended_.push_back(path);
    }
    endInsertRows();
}

std::string_view FileListModel::name(int row) const
{
    const std::size_t index = std::size_t(row);
    return index < names_.size() ? names_[index] : appendedNames_[index - names_.size()];
}

std::string FileListModel::appendedPath(int row) const
{
    const std::size_t index = std::size_t(row);
    return index >= names_.size() && index < names_.size() + appended_.size()
               ? appended_[index - names_.size()]
               : std::string();
}

int FileListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(names_.size() + appended_.size());
}

QVariant FileListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::DisplayRole)
        return fromSystemText(name(index.row()));
    if (role == Qt::SizeHintRole)
        return QSize(0, itemHeight_);
    return {};
}

} // namespace forms
