// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/toolkit/GrowingLayout.h"

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <algorithm>
#include <utility>
#include <vector>

namespace forms {
namespace {

class GrowingLayout : public QObject
{
public:
    GrowingLayout(QWidget* window, QWidget* growing, std::initializer_list<QWidget*> widening)
        : QObject(window), window_(window), growing_(growing), storedSize_(window->size()),
          growingGeometry_(growing->geometry())
    {
        for (QWidget* wide : widening)
            widening_.emplace_back(wide, wide->geometry());
        for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const bool wide = std::find(widening.begin(), widening.end(), child) != widening.end();
            if (child != growing && !wide && !child->isWindow())
                anchored_.emplace_back(child, child->pos());
        }
        window->setMinimumSize(storedSize_);
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Resize)
            follow(window_->size() - storedSize_);
        return false;
    }

private:
    void follow(const QSize& extra)
    {
        // Sizes other than the list's are left alone: labels fit themselves to their texts.
        const QPoint shift(extra.width(), extra.height());
        if (growing_)
            growing_->setGeometry(
                QRect(growingGeometry_.topLeft(), growingGeometry_.size() + extra));
        for (const auto& [control, stored] : widening_) {
            if (control)
                control->setGeometry(
                    QRect(stored.topLeft(), stored.size() + QSize(extra.width(), 0)));
        }
        for (const auto& [control, storedPos] : anchored_) {
            if (control)
                control->move(storedPos + shift);
        }
    }

    QWidget* window_;
    QPointer<QWidget> growing_;
    QSize storedSize_;
    QRect growingGeometry_;
    std::vector<std::pair<QPointer<QWidget>, QPoint>> anchored_;
    std::vector<std::pair<QPointer<QWidget>, QRect>> widening_;
};

} // namespace

void growWithWindow(QWidget* growing, std::initializer_list<QWidget*> widening)
{
    new GrowingLayout(growing->window(), growing, widening);
}

} // namespace forms
