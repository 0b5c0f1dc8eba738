// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMenu>

namespace forms {

// A widget's context menu, one for the widget's whole life: it shows the widget's actions, kept
// in step as they are added and removed, and opens with exec() at each request (a right-click,
// the Menu key, any QContextMenuEvent). The menu Qt makes anew at each opening
// (Qt::ActionsContextMenu) leaves a screen reader holding items of a menu already deleted, so
// from its second opening on it reads nothing.
class KeptContextMenu : public QMenu
{
    Q_OBJECT
public:
    // The widget's menu, made at the first call.
    static KeptContextMenu* of(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit KeptContextMenu(QWidget* widget);
    void open(QPoint at);

    QWidget* widget_;
};

} // namespace forms
