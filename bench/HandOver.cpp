// SPDX-License-Identifier: GPL-3.0-or-later
// A second start on a real display: the time from starting the program with a ROM folder while a
// launcher runs to that launcher's window naming the folder in its title (and to the second
// start's end), against the time of a first start in a ROM folder to its first full frame, and
// the program started with --version to its end as the floor. Each taken once a round, in a
// random order, on an Xvfb display of its own. Prints the rows of docs/performance.md, medians.
#include "ChildProcess.h"
#include "DisplayServer.h"
#include "FrameWatch.h"
#include "FreshHome.h"
#include "Report.h"
#include "RomDirectory.h"
#include "TitleWatch.h"
#include "UserStores.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using Ms = std::chrono::duration<double, std::milli>;

struct Options
{
    int rounds = 51;
    int roms = 1000;
    bench::FreshHome::Runtime runtime = bench::FreshHome::Runtime::Tmpfs;
};

Options parseOptions(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--rounds=", 0) == 0)
            options.rounds = std::max(1, std::stoi(arg.substr(9)));
        else if (arg.rfind("--roms=", 0) == 0)
            options.roms = std::max(1, std::stoi(arg.substr(7)));
        else if (arg == "--runtime-in-home")
            options.runtime = bench::FreshHome::Runtime::InHome;
        else
            throw std::runtime_error(
                "usage: hand_over [--rounds=N] [--roms=N] [--runtime-in-home]");
    }
    return options;
}

struct Results
{
    std::vector<double> firstMappedMs;
    std::vector<double> firstFrameMs;
    std::vector<double> titledMs;
    std::vector<double> endedMs;
    std::vector<double> versionMs;

    void clear() { *this = {}; }
};

// A first start: no launcher runs in its home's runtime directory, so it opens a window of its
// own, in the folder it is started in.
void measureFirstStart(const bench::FreshHome& home, bench::FrameWatch& watch,
                       const std::string& folder, std::uint32_t launcherWindow, Results& results)
{
    home.enter();
    const auto start = Clock::now();
    bench::ChildProcess program({PROGRAM}, folder);
    const bench::FrameTimes times = watch.waitForFirstFrame(program);
    program.stop();
    // The launcher maps nothing new when it takes a request; if it did, the frame timed here
    // would be its window's and not this start's.
    if (times.window == launcherWindow)
        throw std::runtime_error("the first start's window was the running launcher's");
    results.firstMappedMs.push_back(Ms(times.mapped - start).count());
    results.firstFrameMs.push_back(Ms(times.painted - start).count());
}

// A second start: the launcher that runs in home takes the folder and the second start ends.
void measureHandOver(const bench::FreshHome& home, bench::TitleWatch& title,
                     const std::string& folder, Results& results)
{
    home.enter();
    const auto start = Clock::now();
    // Started elsewhere, with the folder as its argument, as from a file manager or a shell.
    bench::ChildProcess program({PROGRAM, folder}, home.path());
    const bench::HandOverTimes times = title.waitForTitle(folder, program);
    const int status = program.wait();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the second start did not end with status 0");
    results.titledMs.push_back(Ms(times.titled - start).count());
    results.endedMs.push_back(Ms(times.ended - start).count());
}

// With the benchmark's standard output on /dev/null while it starts, so that what the program
// prints stays out of the table.
std::unique_ptr<bench::ChildProcess> startQuietly(const std::vector<std::string>& argv,
                                                  const std::string& directory)
{
    std::fflush(stdout);
    const int saved = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    ::dup2(null, STDOUT_FILENO);
    auto program = std::make_unique<bench::ChildProcess>(argv, directory);
    ::dup2(saved, STDOUT_FILENO);
    ::close(null);
    ::close(saved);
    return program;
}

// The floor of every second start: the same program started and ended before it reads anything
// or reaches for the display or a launcher.
void measureVersion(const bench::FreshHome& home, Results& results)
{
    home.enter();
    const auto start = Clock::now();
    const int status = startQuietly({PROGRAM, "--version"}, home.path())->wait();
    const auto ended = Clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("--version did not end with status 0");
    results.versionMs.push_back(Ms(ended - start).count());
}

std::string formatRatio(double ratio)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2fx", ratio);
    return text;
}

void printTable(const Results& results, int roms, bool runtimeOnTmpfs,
                const std::string& loadBefore)
{
    const double first = bench::median(results.firstFrameMs);
    const double titled = bench::median(results.titledMs);
    const double ratio = titled / first;
    std::printf("\nXvfb, %zu rounds, each case once a round in a random order, %s ROMs in each "
                "folder, the runtime directory %s; load average %s before, %s after\n\n",
                results.titledMs.size(), bench::withThousands(roms).c_str(),
                runtimeOnTmpfs ? "on a tmpfs" : "on the disk", loadBefore.c_str(),
                bench::loadAverage().c_str());
    std::printf(
        "| a start on a real display, %s ROMs | window mapped | folder shown | second start "
        "ended | compared with | target | |\n|---|---|---|---|---|---|---|\n",
        bench::withThousands(roms).c_str());
    std::printf("| first start in a ROM folder, no launcher running | %s | %s (first frame) | | | "
                "| |\n",
                bench::formatMs(bench::median(results.firstMappedMs)).c_str(),
                bench::formatMs(first).c_str());
    std::printf("| `Quorvelin5200 FOLDER` handed over to the running launcher | | %s (title) | %s "
                "| %s first start | < 0.5x | %s |\n",
                bench::formatMs(titled).c_str(),
                bench::formatMs(bench::median(results.endedMs)).c_str(), formatRatio(ratio).c_str(),
                ratio < 0.5 ? "met" : "not met");
    std::printf(
        "| `Quorvelin5200 --version`: the same program started and ended | | | %s | | | |\n",
        bench::formatMs(bench::median(results.versionMs)).c_str());
    // Paired by round, so that the machine's load in that round cancels out.
    std::vector<double> paired;
    for (std::size_t i = 0; i < results.titledMs.size(); ++i)
        paired.push_back(results.titledMs[i] / results.firstFrameMs[i]);
    const auto [low, high] = bench::medianInterval(paired);
    std::printf(
        "\nhand-over over first start, paired by round: median %s, 95%% interval %s to %s\n",
        formatRatio(bench::median(paired)).c_str(), formatRatio(low).c_str(),
        formatRatio(high).c_str());
    std::vector<double> beyondFloor;
    for (std::size_t i = 0; i < results.titledMs.size(); ++i)
        beyondFloor.push_back(results.titledMs[i] - results.versionMs[i]);
    const auto [fewest, most] = bench::medianInterval(beyondFloor);
    std::printf("hand-over's title minus --version's end, paired by round: median %+.1f ms, 95%% "
                "interval %+.1f to %+.1f ms\n",
                bench::median(beyondFloor), fewest, most);
}

} // namespace

int main(int argc, char** argv)
{
    try {
        const Options options = parseOptions(argc, argv);
        // Two folders alike: each hand-over switches the launcher to the other one.
        const std::array<std::string, 2> folders = {bench::romDirectory(options.roms),
                                                    bench::romDirectory(options.roms, "b")};
        // Each case a home of its own, kept from round to round, with the per-user stores of a
        // long-time player; the first start's runtime directory never has a launcher in it.
        const bench::FreshHome firstHome(options.runtime);
        const bench::FreshHome launcherHome(options.runtime);
        for (const bench::FreshHome* home : {&firstHome, &launcherHome})
            bench::writeLongUseStores(home->configuration() + "/quorvelin5200", folders[0]);

        bench::DisplayServer display;
        ::setenv("DISPLAY", display.name().c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        bench::FrameWatch watch(display.name());

        // The running launcher, started once outside the timing, in the folder the first round
        // switches away from.
        launcherHome.enter();
        bench::ChildProcess launcher({PROGRAM}, folders[1]);
        const std::uint32_t launcherWindow = watch.waitForFirstFrame(launcher).window;
        bench::TitleWatch title(display.name(), launcherWindow);

        const std::string loadBefore = bench::loadAverage();
        std::mt19937 random(5200);
        Results results;
        // Round 0 warms the caches and is not counted.
        for (int round = 0; round <= options.rounds; ++round) {
            const std::string& folder = folders[std::size_t(round % 2)];
            std::array<int, 3> order = {0, 1, 2};
            std::shuffle(order.begin(), order.end(), random);
            for (int turn : order) {
                if (turn == 0)
                    measureHandOver(launcherHome, title, folder, results);
                else if (turn == 1)
                    measureFirstStart(firstHome, watch, folder, launcherWindow, results);
                else
                    measureVersion(launcherHome, results);
                // The launcher goes on painting the folder after its title changed: it is
                // left to finish before the next start is timed.
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
            if (round == 0)
                results.clear();
        }
        printTable(results, options.roms, launcherHome.runtimeOnTmpfs(), loadBefore);
    } catch (const std::exception& error) {
        std::cerr << "hand_over: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
