// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/toolkit/TFileListBox.h"

#include "core/files/DirectoryListing.h"
#include "core/files/PathNames.h"
#include "forms/known/KnownCartridgeText.h"
#include "forms/platform/SystemText.h"
#include "forms/toolkit/FileListDelegate.h"
#include "forms/toolkit/FileListModel.h"
#include "forms/toolkit/PlainToolTip.h"

#include <QApplication>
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
    setItemDelegate(new FileListDelegate(this));
    connect(model_, &QAbstractItemModel::rowsInserted, this, &TFileListBox::describeEmptiness);
    connect(model_, &QAbstractItemModel::modelReset, this, &TFileListBox::describeEmptiness);
    connect(model_, &QAbstractItemModel::layoutChanged, this, [this] {
        describeEmptiness();
        // Rows sorted or filtered anew: the selected file stays where the player sees it.
        if (itemIndex() >= 0)
            scrollTo(currentIndex());
    });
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

void TFileListBox::setNoMatchText(const QString& text)
{
    noMatchText_ = text;
    viewport()->update();
    describeEmptiness();
}

QString TFileListBox::emptinessText() const
{
    if (!filled_ || count() > 0)
        return QString();
    return model_->isFiltered() ? noMatchText_ : emptyText_;
}

void TFileListBox::describeEmptiness()
{
    // What paintEvent draws is only pixels: a screen reader is told it as the list's description.
    setAccessibleDescription(emptinessText());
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
    bool listed = false;
    int row = model_->rowOfOwnName(name, &listed);
    if (!listed)
        return false;
    if (row < 0) {
        // Hidden by the filter: the file asked for matters more than what was searched.
        setFilter(QString());
        emit filterCleared();
        row = model_->rowOfOwnName(name);
    }
    setItemIndex(row);
    scrollTo(model_->index(row));
    return true;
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
    model_->setKnown(&known_);
    emit knownCartridgesChanged();
}

const core::KnownCartridge* TFileListBox::knownCartridgeAt(int row) const
{
    return model_->knownAt(row);
}

void TFileListBox::setShowFileNames(bool show)
{
    model_->setShowFileNames(show);
}

bool TFileListBox::showsFileNames() const
{
    return model_->showsFileNames();
}

void TFileListBox::setFilter(const QString& text)
{
    filter_ = text;
    model_->setFilter(text);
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
    return model_->ownNames();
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
        if (model_->showsTitleAt(index.row())) {
            // A title shown: the file name and the rest of what is known, with the mark's why.
            const QString why = index.data(Qt::ToolTipRole).toString();
            QString tip = knownCartridgeTip(*model_->knownAt(index.row()),
                                            fromSystemText(model_->name(index.row())));
            if (!why.isEmpty())
                tip += QLatin1Char('\n') + why;
            QToolTip::showText(help->globalPos(), plainToolTip(tip), viewport(), visualRect(index));
            return true;
        }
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
            QToolTip::showText(help->globalPos(), plainToolTip(tip), viewport(), visualRect(index));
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
    const QString emptiness = emptinessText();
    if (emptiness.isEmpty())
        return;
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::PlaceholderText));
    const int margin = fontMetrics().averageCharWidth();
    painter.drawText(viewport()->rect().adjusted(margin, margin, -margin, -margin),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, emptiness);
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
    if (typedPast(event))
        return;
    QListView::keyPressEvent(event);
}

bool TFileListBox::typedPast(const QKeyEvent* event)
{
    const QString text = event->text();
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (text.isEmpty() || !text.at(0).isPrint() || modifiers != Qt::NoModifier) {
        typed_.clear();
        return false;
    }
    // The same pause as the view's own search by starts begins a new word.
    if (!lastTyped_.isValid() || lastTyped_.elapsed() > QApplication::keyboardInputInterval())
        typed_.clear();
    lastTyped_.start();
    typed_ += text;
    if (typed_.size() < 2 || model_->anyRowStartsWith(typed_))
        return false;
    const QString typed = typed_;
    typed_.clear();
    emit typedPastStarts(typed);
    return true;
}

} // namespace forms
