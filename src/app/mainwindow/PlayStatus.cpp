// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindow/PlayStatus.h"

#include "core/files/PathNames.h"
#include "core/launch/ProgramEnding.h"
#include "forms/known/KnownCartridgeText.h"
#include "forms/platform/SystemText.h"
#include "forms/run/EmulatorFailureWindow.h"
#include "forms/toolkit/PlainToolTip.h"
#include "forms/toolkit/TFileListBox.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

namespace {

const QString kDetailsLink = QStringLiteral("details");

// The emulator as players know it; a command of the player's own by its program's file name.
QString emulatorName(const EmulatorChoice::StartedRun& run)
{
    if (run.kind == core::EmulatorKind::Own)
        return forms::fromSystemText(core::splitPath(run.program).name);
    return QString::fromUtf8(core::kindName(run.kind));
}

} // namespace

PlayStatus::PlayStatus(QLabel* line, const forms::TFileListBox* list, QWidget* failureOwner)
    : QObject(line), line_(line), list_(list), failureOwner_(failureOwner)
{
    line_->setTextFormat(Qt::RichText);
    line_->setFocusPolicy(Qt::NoFocus);
    connect(line_, &QLabel::linkActivated, this, [this](const QString& link) {
        if (link == kDetailsLink)
            showDetails();
    });
    line_->installEventFilter(this);
    show();
}

QString PlayStatus::romName(const std::string& romPath) const
{
    // Only the list's own folder has titles known.
    static const core::KnownCartridges none;
    const core::PathParts parts = core::splitPath(romPath);
    const core::KnownCartridges& known =
        parts.directory == list_->directory() ? list_->knownCartridges() : none;
    return forms::gameName(known, parts.name);
}

void PlayStatus::started(const EmulatorChoice::StartedRun& run)
{
    // Without a ROM, the emulator is what runs, and what ends.
    const QString emulator = emulatorName(run);
    const QString name = run.romPath.empty() ? emulator : romName(run.romPath);
    names_[run.id] = name;
    running_[run.id] = run.romPath.empty() ? tr("Running %1").arg(emulator)
                                           : tr("Running %1 with %2").arg(name, emulator);
    // A new Play is what the player looks at now.
    failure_.reset();
    showSoon();
}

void PlayStatus::ended(int id, const forms::EmulatorFailure& ending,
                       forms::EmulatorFailureWindow* failureWindow)
{
    const auto run = running_.find(id);
    if (run == running_.end())
        return;
    running_.erase(run);
    const QString name = names_[id];
    names_.erase(id);
    if (ending.ending.failed()) {
        QString text;
        switch (ending.ending.way) {
        case core::ProgramEnding::Way::Exited:
            text = tr("%1 ended with status %2").arg(name).arg(ending.ending.code);
            break;
        case core::ProgramEnding::Way::Signalled:
            text = tr("%1 was ended by signal %2").arg(name).arg(ending.ending.code);
            break;
        case core::ProgramEnding::Way::Crashed:
            text = tr("%1 crashed").arg(name);
            break;
        }
        failure_ = Failure{text, ending, failureWindow};
    }
    showSoon();
}

void PlayStatus::showDetails()
{
    if (!failure_)
        return;
    if (!failure_->window)
        failure_->window = forms::showEmulatorFailure(failureOwner_, failure_->ending);
    failure_->window->show();
    failure_->window->raise();
    failure_->window->activateWindow();
}

void PlayStatus::showSoon()
{
    if (showing_)
        return;
    showing_ = true;
    QTimer::singleShot(0, this, [this] {
        showing_ = false;
        show();
    });
}

void PlayStatus::show()
{
    QString markup;
    const QString details = tr("Details");
    const QFontMetrics metrics = line_->fontMetrics();
    const int width = line_->contentsRect().width();
    if (failure_) {
        const QString dash = QStringLiteral(" \u2014 ");
        text_ = failure_->text + dash + details;
        // The link stays whole: the failure's text gives way.
        const QString shown = metrics.elidedText(failure_->text, Qt::ElideRight,
                                                 width - metrics.horizontalAdvance(dash + details));
        markup = shown.toHtmlEscaped() + dash +
                 QStringLiteral("<a href=\"%1\">%2</a>").arg(kDetailsLink, details.toHtmlEscaped());
    } else {
        if (running_.size() > 1)
            text_ = tr("%n emulators running", nullptr, int(running_.size()));
        else if (running_.size() == 1)
            text_ = running_.begin()->second;
        else
            text_.clear();
        markup = metrics.elidedText(text_, Qt::ElideRight, width).toHtmlEscaped();
    }
    // Only a link takes the focus, so that Tab never stops on a line with nothing to do.
    line_->setTextInteractionFlags(failure_
                                       ? Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard
                                       : Qt::NoTextInteraction);
    line_->setFocusPolicy(failure_ ? Qt::StrongFocus : Qt::NoFocus);
    line_->setText(markup);
    line_->setToolTip(forms::plainToolTip(text_));
    line_->setAccessibleName(text_);
    line_->setAccessibleDescription(text_);
}

bool PlayStatus::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == line_ && event->type() == QEvent::FocusIn && failure_) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // A label highlights a link only on a Tab within it: the one link is taken as the line
        // is reached, so that Return follows it at once.
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            QMetaObject::invokeMethod(
                this,
                [this, reason] {
                    if (!line_->hasFocus())
                        return;
                    QKeyEvent key(QEvent::KeyPress,
                                  reason == Qt::TabFocusReason ? Qt::Key_Tab : Qt::Key_Backtab,
                                  Qt::NoModifier);
                    QCoreApplication::sendEvent(line_, &key);
                },
                Qt::QueuedConnection);
    }
    // Elided anew to the width it has now (a font or a style changed it).
    if (watched == line_ &&
        (event->type() == QEvent::Resize || event->type() == QEvent::FontChange))
        show();
    return QObject::eventFilter(watched, event);
}
