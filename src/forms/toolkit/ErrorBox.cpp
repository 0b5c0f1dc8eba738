// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/toolkit/ErrorBox.h"

#include "forms/toolkit/ApplicationTitle.h"
#include "forms/toolkit/TransientWindow.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace forms {
namespace {

// OK is the default and what Escape presses; the box blocks every window, centred on the screen,
// and stays with the window it was raised from.
void runBox(QMessageBox& box)
{
    box.setWindowModality(Qt::ApplicationModal);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        box.move(screen->availableGeometry().center() - box.rect().center());
    makeTransientForOpener(&box);
    box.exec();
}

void runBox(QMessageBox::Icon icon, const QString& text)
{
    QMessageBox box(icon, applicationTitle(), text, QMessageBox::Ok);
    runBox(box);
}

} // namespace

QString errorBoxText(const QString& message)
{
    if (!message.isEmpty() && message.back() > QChar('.'))
        return message + QLatin1Char('.');
    return message;
}

void showErrorBox(const QString& message)
{
    runBox(QMessageBox::Critical, errorBoxText(message));
}

bool showErrorBoxOffering(const QString& message, const QString& offer)
{
    return showErrorBoxOffering(message, QStringList{offer}) == 0;
}

int showErrorBoxOffering(const QString& message, const QStringList& offers)
{
    QMessageBox box(QMessageBox::Critical, applicationTitle(), errorBoxText(message),
                    QMessageBox::Ok);
    std::vector<QPushButton*> offered;
    for (const QString& offer : offers) {
        offered.push_back(box.addButton(offer, QMessageBox::ActionRole));
        // The first keeps the name it always had.
        offered.back()->setObjectName(offered.size() == 1
                                          ? QStringLiteral("offered")
                                          : QStringLiteral("offered%1").arg(offered.size()));
    }
    runBox(box);
    const auto pressed = std::find(offered.begin(), offered.end(), box.clickedButton());
    return pressed == offered.end() ? -1 : int(pressed - offered.begin());
}

bool askCloseWithoutSaving(const QString& message)
{
    QMessageBox box(QMessageBox::Critical, applicationTitle(), errorBoxText(message),
                    QMessageBox::Ok);
    const QPushButton* closeButton =
        box.addButton(QCoreApplication::translate("forms::ErrorBox", "Close without saving"),
                      QMessageBox::DestructiveRole);
    runBox(box);
    return box.clickedButton() == closeButton;
}

void showMessage(const QString& message)
{
    runBox(QMessageBox::NoIcon, message);
}

} // namespace forms
