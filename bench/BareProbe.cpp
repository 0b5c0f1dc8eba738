// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for start-up: one empty Qt window and the raw listing of the directory, ending at
// the window's first paint. With the argument "text" the window shows one line of text, which
// tells how much of any start-up is the font machinery that the first text sets going.
#include "FirstPaint.h"
#include "RomDirectory.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <filesystem>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(536, 430);
    if (argc > 1 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("text"))
        new QLabel(QStringLiteral("Joystick"), &window);
    QuitOnFirstPaint quit;
    window.installEventFilter(&quit);
    window.show();
    volatile std::size_t count = bench::rawListing(std::filesystem::current_path().string());
    (void)count;
    return application.exec();
}
