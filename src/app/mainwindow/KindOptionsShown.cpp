// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindow/KindOptionsShown.h"

#include "core/launch/EmulatorOptions.h"
#include "forms/run/EmulatorSetupDialog.h"
#include "forms/toolkit/TRadioGroup.h"

#include <QAbstractButton>
#include <QWidget>

// Greys each control whose option the given emulator kind lacks and gives the reason in its
// tooltip.
KindOptionsShown::KindOptionsShown(QObject* parent, Controls controls)
    : QObject(parent), controls_(controls)
{}

void KindOptionsShown::show(core::EmulatorKind kind)
{
    // Set before any mark() call, which names this kind in the tooltip; showAgain() repeats it.
    kind_ = kind;
    const core::KindOptions& options = core::kindOptions(kind);
    // Buttons and device options pair by index; a button beyond the kind's options is left as it
    // was.
    for (int i = 0; i < controls_.devices->count(); ++i)
        if (i < int(options.devices.size()))
            mark(controls_.devices->itemButton(i), options.devices[std::size_t(i)].exists);
    for (std::size_t i = 0; i < controls_.switches.size(); ++i)
        mark(controls_.switches[i], options.switches[i].exists);
    for (std::size_t i = 0; i < controls_.numbers.size(); ++i) {
        mark(controls_.numbers[i], options.numbers[i].exists);
        mark(controls_.numberLabels[i], options.numbers[i].exists);
    }
}

void KindOptionsShown::mark(QWidget* control, bool passed)
{
    // A null entry in the controls is allowed and skipped.
    if (!control)
        return;
    control->setEnabled(passed);
    control->setToolTip(
        passed
            ? QString()
            : tr("%1 has no such option: it is not passed.").arg(forms::emulatorKindText(kind_)));
}
