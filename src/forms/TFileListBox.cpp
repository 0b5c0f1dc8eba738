#include "forms/TFileListBox.h"

#include "core/DirectoryListing.h"
#include "core/PathNames.h"
#include "forms/FileListModel.h"

#include <QFile>
#include <QShowEvent>

namespace forms {

TFileListBox::TFileListBox(QWidget* parent)
    : QListView(parent), model_(new FileListModel(this)), directory_(core::currentDirectory())
{
    // Uniform rows let the view lay out a hundred thousand names without asking each one.
    setUniformItemSizes(true);
    // Rows are laid out in batches between events, so a huge list paints its first screen
    // without waiting for the position of its last row.
    setLayoutMode(QListView::Batched);
    setBatchSize(2000);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setModel(model_);
}

QString TFileListBox::fileMask() const
{
    return QString::fromStdString(mask_);
}

void TFileListBox::setFileMask(const QString& mask)
{
    mask_ = mask.toStdString();
}

void TFileListBox::setItemHeight(int height)
{
    itemHeight_ = height;
    model_->setItemHeight(height);
}

void TFileListBox::reread()
{
    model_->setNames(core::listDirectory(directory_, mask_));
    filled_ = true;
}

int TFileListBox::count() const
{
    return model_->rowCount();
}

int TFileListBox::itemIndex() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void TFileListBox::setItemIndex(int index)
{
    if (index < 0 || index >= count()) {
        clearSelection();
        return;
    }
    setCurrentIndex(model_->index(index));
}

std::string TFileListBox::selectedPath() const
{
    const int index = itemIndex();
    return index < 0 ? std::string() : core::joinPath(directory_, model_->name(index));
}

QItemSelectionModel::SelectionFlags TFileListBox::selectionCommand(const QModelIndex& index,
                                                                   const QEvent* event) const
{
    // A click below the last row, Ctrl+click on the selected row and Ctrl+Space would each
    // leave nothing selected.
    const QItemSelectionModel::SelectionFlags command = QListView::selectionCommand(index, event);
    if (!index.isValid() || command.testFlag(QItemSelectionModel::Deselect) ||
        command.testFlag(QItemSelectionModel::Toggle))
        return QItemSelectionModel::NoUpdate;
    return command;
}

void TFileListBox::showEvent(QShowEvent* event)
{
    if (!filled_)
        reread();
    QListView::showEvent(event);
}

void TFileListBox::focusInEvent(QFocusEvent* event)
{
    QListView::focusInEvent(event);
    // The view puts an unselected cursor on the first row when focused; drop it so that the
    // first Down or Home selects the first row rather than skipping it.
    if (itemIndex() < 0)
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

void TFileListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    QListView::mouseDoubleClickEvent(event);
    emit dblClick();
}

} // namespace forms
