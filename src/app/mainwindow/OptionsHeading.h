// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class GameOptionsShown;
class QLabel;
class QPushButton;

namespace forms {
class TFileListBox;
}

// Says above the switches whose options the controls show: the folder's, or a game's own (by its
// title where the list of known cartridges names it, else by its file name without extension).
// Beside it, a button does what the ROM list's menu entry does that keeps the selected game's
// options or forgets the shown game's, with that entry's text, and is shown only while that
// entry is enabled.
class OptionsHeading : public QObject
{
    Q_OBJECT
public:
    OptionsHeading(QLabel* heading, QPushButton* button, forms::TFileListBox* list,
                   GameOptionsShown* games);

private:
    void showHeading();
    void showButton();

    QLabel* heading_;
    QPushButton* button_;
    forms::TFileListBox* list_;
    GameOptionsShown* games_;
};
