// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/launch/EndingMeaning.h"

#include <QDialog>

namespace forms {

struct EmulatorFailure;

// The window that says an emulator failed: the status, the signal or the crash, the ROM, and the
// last lines the emulator wrote to its standard error, and what a status means to the emulator's
// kind where it documents them. Not modal, and not kept above the main
// window.
class EmulatorFailureWindow : public QDialog
{
    Q_OBJECT
public:
    EmulatorFailureWindow(const EmulatorFailure& failure, QWidget* owner);

    static QString messageText(const EmulatorFailure& failure);
    // The window's title: the ROM's file name and that its emulator ended.
    static QString titleText(const EmulatorFailure& failure);
    // What the ending means for the emulator's kind, in the player's language; empty for nothing.
    static QString meaningText(core::EndingMeaning meaning);

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace forms
