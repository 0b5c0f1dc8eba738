// SPDX-License-Identifier: GPL-3.0-or-later
// What any Qt program pays to show a window: one window, the size of the main window, with one
// label, on whatever display it is started on. It runs until it is ended.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(536, 430);
    new QLabel(QStringLiteral("Joystick"), &window);
    window.show();
    return application.exec();
}
