// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/run/OutputTailView.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QScrollBar>
#include <QTextBlock>

#include <algorithm>
#include <cmath>

namespace forms {

OutputTailView::OutputTailView(const QString& text, QWidget* parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setPlainText(text);
    // The keys scroll from the last line, and from its start rather than its far end.
    QTextCursor cursor(document()->lastBlock());
    setTextCursor(cursor);
}

QSize OutputTailView::sizeHint() const
{
    const QFontMetricsF metrics(font());
    qreal textWidth = 0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        textWidth = std::max(textWidth, metrics.horizontalAdvance(block.text()));
    const qreal column = metrics.horizontalAdvance(QLatin1Char('x'));
    const qreal widthCap = column * kColumns;
    const int lines = document()->blockCount();
    // The document's margin on each side, and a pixel more below: a last line that ends exactly
    // at the view's edge counts as cut off.
    const qreal margins = document()->documentMargin() * 2 + frameWidth() * 2;
    // A column more for the cursor after the longest line.
    QSize size(int(std::ceil(std::min(textWidth, widthCap) + column + margins)),
               int(std::ceil(std::min(lines, kLines) * metrics.lineSpacing() + margins)) + 1);
    // A scroll bar takes its room from the text; the other way round, the last line would hide
    // under the horizontal one.
    if (lines > kLines)
        size.rwidth() += verticalScrollBar()->sizeHint().width();
    if (textWidth > widthCap)
        size.rheight() += horizontalScrollBar()->sizeHint().height();
    return size;
}

QSize OutputTailView::minimumSizeHint() const
{
    // A scroll area asks for room for its scroll bars at least: more than a line or two need.
    return QPlainTextEdit::minimumSizeHint().boundedTo(sizeHint());
}

void OutputTailView::showEvent(QShowEvent* event)
{
    QPlainTextEdit::showEvent(event);
    // The scroll bars were last weighed at the size it had before its layout ran; both shown,
    // each can take enough room to make the other one needed, where the text fits without either.
    // Weighed again from none at all, at the size it has now.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Only now is its size final: scrolled before, the end goes out of view as it grows.
    showLastLine();
}

void OutputTailView::resizeEvent(QResizeEvent* event)
{
    const bool atEnd = verticalScrollBar()->value() == verticalScrollBar()->maximum();
    QPlainTextEdit::resizeEvent(event);
    // A resize keeps the top line in place; the end stays in view unless the user scrolled up.
    if (atEnd)
        showLastLine();
}

void OutputTailView::showLastLine()
{
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
}

} // namespace forms
