// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/toolkit/AfterFirstPaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace forms {
namespace {

// Long past any first paint, short beside the two seconds a second start waits for its turn.
constexpr int kUnpaintedMilliseconds = 1000;

class FirstPaintWatch : public QObject
{
public:
    FirstPaintWatch(QWidget* window, std::function<void()> then)
        : QObject(window), then_(std::move(then))
    {
        window->installEventFilter(this);
        QTimer::singleShot(kUnpaintedMilliseconds, this, [this] { run(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !queued_) {
            queued_ = true;
            // After this paint has reached the screen.
            QMetaObject::invokeMethod(
                this, [this] { run(); }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void run()
    {
        if (!then_)
            return;
        const std::function<void()> then = std::move(then_);
        then_ = nullptr;
        parent()->removeEventFilter(this);
        deleteLater();
        then();
    }

    std::function<void()> then_;
    bool queued_ = false;
};

} // namespace

void afterFirstPaint(QWidget* window, std::function<void()> then)
{
    new FirstPaintWatch(window, std::move(then));
}

} // namespace forms
