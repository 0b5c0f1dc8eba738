// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

class QCheckBox;
class QLabel;

namespace forms {
class TFileListBox;
}

// The original emulator plays Bounty Bob Strikes Back only with its switch ticked. While the list
// of known cartridges names the selected game as that cartridge, the switch is not ticked and the
// game has no options of its own, a line under the controls says so and offers to tick it: a
// link that ticks the box as a click would. The box is never ticked without the player.
class BountyBobOffer : public QObject
{
    Q_OBJECT
public:
    struct Steps
    {
        // The switch's caption as the window shows it, without its Alt-key mark.
        std::function<QString()> caption;
        // Whether the offer can apply at all: Play runs the original kind and the selected game
        // has no options of its own.
        std::function<bool()> applies;
    };

    BountyBobOffer(QLabel* line, QCheckBox* box, forms::TFileListBox* list, Steps steps);

    // Shows or hides the line, and writes it, as things stand now.
    void update();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void tick();

    QLabel* line_;
    QCheckBox* box_;
    forms::TFileListBox* list_;
    Steps steps_;
};
