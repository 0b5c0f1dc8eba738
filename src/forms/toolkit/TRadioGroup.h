// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>
#include <QStringList>

class QAbstractButton;
class QButtonGroup;
class QRadioButton;
class QVBoxLayout;

namespace forms {

// A captioned group of exclusive choices told apart by position. Adding or clearing choices
// leaves none selected; selecting past either end selects the nearest valid index (-1 for none).
// The choices stand in the window's tab order where the group stands; one of them is a tab stop
// (the arrow keys move between them): the selected one, or with none selected the first that
// can be chosen, which the focus does not select (Space or an arrow key does).
class TRadioGroup : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(QStringList items READ items WRITE setItems)
    Q_PROPERTY(int itemIndex READ itemIndex WRITE setItemIndex)
public:
    explicit TRadioGroup(QWidget* parent = nullptr);

    QStringList items() const;
    void setItems(const QStringList& items);
    void addItem(const QString& text);
    void clearItems();
    int count() const;
    QString itemText(int index) const;
    // The button of item index (nullptr for none), to enable or explain one choice alone.
    QAbstractButton* itemButton(int index) const;

    int itemIndex() const;
    void setItemIndex(int index);

signals:
    // The user chose item index (a click, Space, an arrow key); not sent for setItemIndex.
    void itemChosen(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void uncheckAll();
    void placeInTabOrder(QRadioButton* button);
    void updateTabStops();

    QButtonGroup* buttons_;
    QVBoxLayout* layout_;
};

} // namespace forms
