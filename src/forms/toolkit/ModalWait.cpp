// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/toolkit/ModalWait.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace forms {
namespace {

class ModalWaiter : public QObject
{
public:
    ModalWaiter(QObject* context, std::function<void()> then)
        : QObject(context), then_(std::move(then))
    {
        lookAgain();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == watched_ && event->type() == QEvent::Hide)
            lookAgain();
        return false;
    }

private:
    // From the event loop: the window's own code may open the next one as soon as it is hidden.
    void lookAgain()
    {
        QTimer::singleShot(0, this, [this] {
            // A window both hidden and destroyed asks twice: the first answer is the one.
            if (!then_)
                return;
            if (watched_)
                watched_->removeEventFilter(this);
            watched_ = QApplication::activeModalWidget();
            if (watched_) {
                watched_->installEventFilter(this);
                connect(watched_, &QObject::destroyed, this, &ModalWaiter::lookAgain,
                        Qt::UniqueConnection);
                return;
            }
            const std::function<void()> then = std::move(then_);
            deleteLater();
            then();
        });
    }

    std::function<void()> then_;
    QPointer<QWidget> watched_;
};

} // namespace

void afterModalWindows(QObject* context, std::function<void()> then)
{
    new ModalWaiter(context, std::move(then));
}

} // namespace forms
