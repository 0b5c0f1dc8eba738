// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace core {
struct EmulatorCommand;
}

// The command Play would run now, shown to the player: as Play's tooltip and its accessible
// description (for a screen reader), worked out when it is asked for or Play takes the focus,
// and put on the clipboard by "Copy command line" in the menus of Play and the ROM list. commandNow
// reads the window's controls at that moment, programNow finds the emulator that Play would start
// then (none: it is shown by its bare name).
class CommandLineShown : public QObject
{
    Q_OBJECT
public:
    CommandLineShown(QWidget* playButton, QWidget* romList,
                     std::function<core::EmulatorCommand()> commandNow,
                     std::function<std::optional<std::string>()> programNow);

    // As one line for a shell (on Windows, as the emulator's command line).
    QString text() const;
    void copy();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString textOrRefusal() const;
    void describe();

    QWidget* playButton_;
    std::function<core::EmulatorCommand()> commandNow_;
    std::function<std::optional<std::string>()> programNow_;
};
