#include "forms/FileListModel.h"

#include <QFile>
#include <QSize>

namespace forms {

void FileListModel::setNames(std::vector<std::string> names)
{
    beginResetModel();
    names_ = std::move(names);
    endResetModel();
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
        return QFile::decodeName(QByteArray::fromStdString(names_[std::size_t(index.row())]));
    if (role == Qt::SizeHintRole)
        return QSize(0, itemHeight_);
    return {};
}

} // namespace forms
