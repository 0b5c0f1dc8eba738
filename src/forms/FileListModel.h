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

    void setNames(std::vector<std::string> names);
    const std::string& name(int row) const { return names_[std::size_t(row)]; }
    void setItemHeight(int height) { itemHeight_ = height; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<std::string> names_;
    int itemHeight_ = 13;
};

} // namespace forms
