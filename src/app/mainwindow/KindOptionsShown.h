// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/launch/EmulatorKind.h"
#include "core/records/Switches.h"

#include <QObject>

#include <array>

class QAbstractButton;
class QWidget;

namespace forms {
class TRadioGroup;
}

// Which of the main window's options the emulator Play runs now takes. An option its kind has
// no equivalent for is greyed, and its tooltip says so, naming the emulator: it is not passed,
// and what it holds stays as it is (stored, and passed again to a kind that takes it).
class KindOptionsShown : public QObject
{
    Q_OBJECT
public:
    struct Controls
    {
        forms::TRadioGroup* devices;
        std::array<QAbstractButton*, core::kSwitchCount> switches; // in the switches' order
        std::array<QWidget*, 3> numbers;                           // Mouse, Frame, Top edits
        std::array<QWidget*, 3> numberLabels;
    };

    KindOptionsShown(QObject* parent, Controls controls);

    // The options as kind takes them; again after the device choices are made anew.
    void show(core::EmulatorKind kind);
    void showAgain() { show(kind_); }

private:
    void mark(QWidget* control, bool passed);

    Controls controls_;
    core::EmulatorKind kind_ = core::EmulatorKind::Original;
};
