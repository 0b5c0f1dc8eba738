// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/toolkit/TFileListBox.h"

#include "core/files/DirectoryListing.h"
#include "core/files/PathNames.h"
#include "forms/toolkit/FileListModel.h"

#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QShowEvent>
#include <QStyle>
#include <QToolTip>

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
    // Long names often share their start ("Star Trek - ..."); their ends tell them apart.
    setTextElideMode(Qt::ElideMiddle);
    setModel(model_);
    connect(model_, &QAbstractItemModel::rowsInserted, this, &TFileListBox::describeEmptiness);
    connect(model_, &QAbstractItemModel::modelReset, this, &TFileListBox::describeEmptiness);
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

void TFileListBox::setEmptyText(const QString& text)
{
    emptyText_ = text;
    viewport()->update();
    describeEmptiness();
}

void TFileListBox::describeEmptiness()
{
    // What paintEvent draws is only pixels: a screen reader is told it as the list's description.
    setAccessibleDescription(filled_ && count() == 0 ? emptyText_ : QString());
}

void TFileListBox::reread()
{
    core::NameList names = core::listNames(directory_, mask_);
    // Filled before the model's reset, whose listeners (the description among them) see it so.
    filled_ = true;
    model_->setNames(std::move(names));
    emit namesListed();
}

void TFileListBox::rereadKeepingSelection()
{
    const int index = itemIndex();
    const bool ownRow = index >= 0 && model_->appendedPath(index).empty();
    const std::string selected = ownRow ? std::string(model_->name(index)) : std::string();
    reread();
    if (ownRow)
        selectName(selected);
}

bool TFileListBox::selectName(const std::string& name)
{
    if (!filled_)
        reread();
    for (int row = 0; row < count() && model_->appendedPath(row).empty(); ++row) {
        if (model_->name(row) == name) {
            setItemIndex(row);
            scrollTo(model_->index(row));
            return true;
        }
    }
    return false;
}

namespace {

QFont markFont(QFont font)
{
    font.setBold(true);
    return font;
}

} // namespace

void TFileListBox::setMarkedNames(std::vector<std::string> names, const QString& why)
{
    marked_ = std::move(names);
    markWhy_ = why;
    model_->setMarks(marked_, markFont(font()), markWhy_);
}

bool TFileListBox::isMarked(int row) const
{
    return model_->isMarked(row);
}

void TFileListBox::changeEvent(QEvent* event)
{
    QListView::changeEvent(event);
    // The mark is the list's own font made bold, whatever font it is given later.
    if (event->type() == QEvent::FontChange && !marked_.empty())
        model_->setMarks(marked_, markFont(font()), markWhy_);
}

void TFileListBox::setKnownCartridges(core::KnownCartridges known)
{
    known_ = std::move(known);
    emit knownCartridgesChanged();
}

const core::KnownCartridge* TFileListBox::knownCartridgeAt(int row) const
{
    if (row < 0 || row >= count() || !model_->appendedPath(row).empty())
        return nullptr;
    const auto found = known_.find(std::string(model_->name(row)));
    return found == known_.end() ? nullptr : &found->second;
}

const core::KnownCartridge* TFileListBox::selectedKnownCartridge() const
{
    return knownCartridgeAt(itemIndex());
}

void TFileListBox::appendPaths(const std::vector<std::string>& paths)
{
    model_->appendPaths(paths);
}

std::vector<std::string> TFileListBox::ownNames() const
{
    std::vector<std::string> names;
    for (int row = 0; row < count() && model_->appendedPath(row).empty(); ++row)
        names.emplace_back(model_->name(row));
    return names;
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
    if (index < 0)
        return std::string();
    const std::string appended = model_->appendedPath(index);
    return appended.empty() ? core::joinPath(directory_, std::string(model_->name(index)))
                            : appended;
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

bool TFileListBox::viewportEvent(QEvent* event)
{
    // A name wider than the list shows whole in a tooltip; one that fits needs none.
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = indexAt(help->pos());
        const QString text = index.data(Qt::DisplayRole).toString();
        // The room the row gives its text: its width less the frame margins either side.
        const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
        const int room = visualRect(index).intersected(viewport()->rect()).width() - 2 * margin;
        const QFontMetrics metrics(model_->isMarked(index.row()) ? markFont(font()) : font());
        const bool cut = index.isValid() && metrics.horizontalAdvance(text) > room;
        // A marked row says why it is marked, after its name when the name does not fit.
        const QString why = index.data(Qt::ToolTipRole).toString();
        const QString tip = cut && !why.isEmpty() ? text + QLatin1Char('\n') + why
                            : cut                 ? text
                                                  : why;
        if (!tip.isEmpty())
            QToolTip::showText(help->globalPos(), tip, viewport(), visualRect(index));
        else
            QToolTip::hideText();
        return true;
    }
    return QListView::viewportEvent(event);
}

void TFileListBox::paintEvent(QPaintEvent* event)
{
    QListView::paintEvent(event);
    // Said inside the list itself, so an empty folder needs no control of its own.
    if (!filled_ || count() > 0 || emptyText_.isEmpty())
        return;
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::PlaceholderText));
    const int margin = fontMetrics().averageCharWidth();
    painter.drawText(viewport()->rect().adjusted(margin, margin, -margin, -margin),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, emptyText_);
}

void TFileListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    QListView::mouseDoubleClickEvent(event);
    emit dblClick();
}

void TFileListBox::keyPressEvent(QKeyEvent* event)
{
    // Return does what a double-click does; the view would only pass it on to the window.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        modifiers == Qt::NoModifier) {
        event->accept();
        emit dblClick();
        return;
    }
    QListView::keyPressEvent(event);
}

} // namespace forms
