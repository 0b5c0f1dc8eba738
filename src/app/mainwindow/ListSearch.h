// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QLineEdit;

namespace forms {
class TFileListBox;
}

// The search box above the ROM list: what is typed there filters the list (see
// TFileListBox::setFilter). Ctrl+F goes there, and so do letters typed into the list once they
// start no row. In the box, Escape empties it, Return plays the selected match (the first
// one when none is selected) and Down goes back to the list. The filter stays when the folder
// is read again and goes when another folder opens.
class ListSearch : public QObject
{
    Q_OBJECT
public:
    ListSearch(QWidget* window, QLineEdit* box, forms::TFileListBox* list);

    // Another folder opens: what was searched for in this one is dropped.
    void leaveFolder();

signals:
    // Return in the box, with a match selected.
    void playRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void filterBy(const QString& text);
    // The box gets its clear button.
    void offerClearing();
    void takeTyped(const QString& typed);
    void focusBox();
    // The first match selected when none is; false when nothing matches.
    bool selectAMatch();

    QLineEdit* box_;
    forms::TFileListBox* list_;
};
