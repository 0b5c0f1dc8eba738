// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>

#include <string>
#include <vector>

namespace forms {

// File names kept as the file system's bytes, decoded only for display, so a name that is not
// valid in the locale's encoding still reaches the emulator unchanged.
class FileListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    // The files of the list's own folder, by name; files appended before are dropped.
    void setNames(std::vector<std::string> names);
    // Files of other folders, after the names: shown by file name, chosen by full path.
    void appendPaths(const std::vector<std::string>& paths);
    const std::string& name(int row) const { return names_[std::size_t(row)]; }
    // The full path of an appended row; empty for a row of the list's own folder.
    std::string appendedPath(int row) const;
    void setItemHeight(int height) { itemHeight_ = height; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<std::string> names_;
    std::vector<std::string> appended_; // full paths of the rows after ownCount_
    std::size_t ownCount_ = 0;
    int itemHeight_ = 13;
};

} // namespace forms
