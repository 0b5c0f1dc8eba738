// SPDX-License-Identifier: GPL-3.0-or-later
// What a change's save costs the window: the longest the event loop waits between two frames
// while a change is saved a second after it is made, next to the same save made on the window's
// thread (as the close makes it). Run under bench/save-frames.sh, which loads a slow disk.
#include "FreshHome.h"
#include "app/start/ApplicationWindows.h"
#include "app/windows/UPrincipal.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

// The longest wait between two ticks of a timer due every 4 ms, over ms milliseconds of the
// event loop: how late a frame could have been.
double longestGapMs(int ms)
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.nsecsElapsed();
    qint64 longest = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
        if (now > qint64(ms) * 1000000)
            QCoreApplication::exit(0);
    });
    tick.start(4);
    QApplication::exec();
    return double(longest) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    bench::FreshHome home;
    home.enter();
    QApplication application(argc, argv);
    const std::filesystem::path folder = std::filesystem::path(home.path()) / "roms";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "game.bin") << "rom";
    std::filesystem::current_path(folder);
    createApplicationWindows();
    formPrincipal->show();
    QCheckBox* pengo = formPrincipal->findChild<QCheckBox*>("checkHabilitarPengo");

    const double idle = longestGapMs(1500);
    double background = 0;
    for (int round = 0; round < 5; ++round) {
        pengo->click(); // saved a second later, off the window's thread
        background = std::max(background, longestGapMs(1800));
    }
    QElapsedTimer onThread;
    onThread.start();
    pengo->click();
    formPrincipal->saveForSessionEnd();
    const double direct = double(onThread.nsecsElapsed()) / 1e6;
    destroyApplicationWindows();

    std::printf("| the window idle: longest wait between frames | %.1f ms |\n", idle);
    std::printf(
        "| a change saved a second later (5 changes): longest wait between frames | %.1f ms "
        "|\n",
        background);
    std::printf("| the same save on the window's thread, as the close makes it | %.1f ms |\n",
                direct);
    return 0;
}
