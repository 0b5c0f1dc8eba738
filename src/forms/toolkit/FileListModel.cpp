// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/toolkit/FileListModel.h"

#include "core/files/PathNames.h"
#include "forms/platform/SystemText.h"

#include <QSize>

#include <algorithm>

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

void FileListModel::setMarks(std::vector<std::string> marked, const QFont& markFont,
                             const QString& why)
{
    marked_ = std::move(marked);
    markFont_ = markFont;
    markWhy_ = why;
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1),
                         {Qt::FontRole, Qt::ToolTipRole, Qt::AccessibleDescriptionRole});
}

bool FileListModel::isMarked(int row) const
{
    // Looked up as a row is drawn: a binary search, no file access.
    return std::size_t(row) < names_.size() &&
           std::binary_search(marked_.begin(), marked_.end(), names_[std::size_t(row)]);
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
    if (marked_.empty() || !isMarked(index.row()))
        return {};
    if (role == Qt::FontRole)
        return markFont_;
    if (role == Qt::ToolTipRole || role == Qt::AccessibleDescriptionRole)
        return markWhy_;
    return {};
}

} // namespace forms
