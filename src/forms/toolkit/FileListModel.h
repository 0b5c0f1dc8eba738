// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/files/NameList.h"

#include <QAbstractListModel>
#include <QFont>
#include <QString>

#include <string>
#include <string_view>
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
    void setNames(core::NameList names);
    // Files of other folders, after the names: shown by file name, chosen by full path.
    void appendPaths(const std::vector<std::string>& paths);
    std::string_view name(int row) const;
    // The full path of an appended row; empty for a row of the list's own folder.
    std::string appendedPath(int row) const;
    void setItemHeight(int height) { itemHeight_ = height; }
    // Rows of the list's own folder whose names are in marked (sorted) are shown in markFont,
    // with why as their tooltip and accessible description.
    void setMarks(std::vector<std::string> marked, const QFont& markFont, const QString& why);
    bool isMarked(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    core::NameList names_;
    std::vector<std::string> appended_;      // full paths of the rows after names_
    std::vector<std::string> appendedNames_; // their file names, as shown
    int itemHeight_ = 13;
    std::vector<std::string> marked_; // sorted
    QFont markFont_;
    QString markWhy_;
};

} // namespace forms
