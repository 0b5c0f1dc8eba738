// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindow/BountyBobOffer.h"

#include "core/known/KnownCartridge.h"
#include "forms/toolkit/HandlerGuard.h"
#include "forms/toolkit/TFileListBox.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>

BountyBobOffer::BountyBobOffer(QLabel* line, QCheckBox* box, forms::TFileListBox* list, Steps steps)
    : QObject(line), line_(line), box_(box), list_(list), steps_(std::move(steps))
{
    line_->setTextFormat(Qt::RichText);
    line_->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(line_, &QLabel::linkActivated, this, [this] { forms::runHandler([this] { tick(); }); });
    // Tab stops at the line, not at its one link: Return or Space there follows the link.
    line_->installEventFilter(this);
    connect(box_, &QCheckBox::toggled, this, [this] { update(); });
    connect(list_, &forms::TFileListBox::knownCartridgesChanged, this, [this] { update(); });
    update();
}

void BountyBobOffer::tick()
{
    // The player's own click: it is saved as any change on the window is.
    if (!box_->isChecked())
        box_->click();
    update();
}

bool BountyBobOffer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == line_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            forms::runHandler([this] { tick(); });
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void BountyBobOffer::update()
{
    const core::KnownCartridge* known = list_->selectedKnownCartridge();
    // The cheap questions first: which emulator Play runs may look through PATH.
    const bool offered = known && known->layout == core::CartridgeLayout::BountyBob &&
                         !box_->isChecked() && box_->isEnabled() && steps_.applies();
    if (!offered) {
        line_->hide();
        line_->clear();
        return;
    }
    line_->setText(tr("%1 needs “%2”.")
                       .arg(QString::fromStdString(known->title).toHtmlEscaped(),
                            steps_.caption().toHtmlEscaped()) +
                   QStringLiteral(" <a href=\"tick\">") + tr("Tick it") + QStringLiteral("</a>"));
    line_->show();
}
