// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/toolkit/FileListDelegate.h"

#include "forms/toolkit/FileListModel.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace forms {

// Paints a row that has a year as its title followed by the year, the year in a quieter colour
// unless the row is selected; a row without one is left to the base class. The style draws the row
// with its text emptied, then title and year are painted over it by hand. The year's width is set
// aside before the title is shortened, so a long title gives way to the year.
void FileListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const
{
    const QString year = index.data(FileListModel::YearRole).toString();
    if (year.isEmpty()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem item(option);
    initStyleOption(&item, index);
    const QString title = item.text;
    // Kept in title first, then emptied: otherwise the style would draw the title too, beneath the
    // one painted below.
    item.text.clear();
    const QWidget* widget = item.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    // The row's background, selection and focus as for any row.
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget)
                           .adjusted(margin, 0, -margin, 0);
    const QFontMetrics metrics(item.font);
    const QString yearText = QLatin1Char(' ') + year;
    const int yearWidth = metrics.horizontalAdvance(yearText);
    // In a room 200 wide with a year of 40, the title gets 160; a room narrower than the year
    // gives 0, not a negative width.
    const QString shownTitle =
        metrics.elidedText(title, Qt::ElideRight, std::max(0, room.width() - yearWidth));
    const bool selected = item.state.testFlag(QStyle::State_Selected);
    const QPalette::ColorGroup group =
        item.state.testFlag(QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    painter->save();
    painter->setFont(item.font);
    painter->setPen(
        item.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    // Measured after shortening, so the year follows the title as shown and does not sit at the
    // right edge.
    const int titleWidth = metrics.horizontalAdvance(shownTitle);
    painter->drawText(room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shownTitle);
    // On a selected row the highlight's own text colour: a placeholder grey may not read on it.
    painter->setPen(item.palette.color(group, selected ? QPalette::HighlightedText
                                                       : QPalette::PlaceholderText));
    painter->drawText(room.adjusted(titleWidth, 0, 0, 0),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, yearText);
    painter->restore();
}

} // namespace forms
