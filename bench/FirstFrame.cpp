// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up on a real display: the time from starting a program to its main window being mapped
// and to its first full frame, for the program and for a bare Qt window with one label, taken in
// turns in a random order on an Xvfb display of its own, next to the main window's widgets alone
// (the replica, built from the same form with no logic). Prints the rows of docs/performance.md,
// medians.
#include "ChildProcess.h"
#include "DisplayServer.h"
#include "FrameWatch.h"
#include "FreshHome.h"
#include "Report.h"
#include "RomDirectory.h"
#include "UserStores.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using bench::formatMs;
using bench::loadAverage;
using bench::median;
using bench::medianInterval;
using bench::withThousands;

enum class Kind
{
    Bare,
    Replica,
    Program,
    // Another build of the program (--against): the release before a change, side by side.
    Against
};

struct Case
{
    Kind kind;
    std::string name;
    int roms;
    const char* program;
    std::vector<double> mappedMs;
    std::vector<double> paintedMs;
    std::vector<double> peakMiB;
    // Each case keeps its own home from round to round: a start in a ROM folder remembers it,
    // and a start in an empty folder would open the last ROM folder remembered in a shared home.
    std::unique_ptr<bench::FreshHome> home = std::make_unique<bench::FreshHome>();
};

struct Options
{
    int rounds = 101;
    std::vector<int> sizes = {0, 1000, 100000};
    std::string against;
};

Options parseOptions(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--rounds=", 0) == 0) {
            options.rounds = std::max(1, std::stoi(arg.substr(9)));
        } else if (arg.rfind("--sizes=", 0) == 0) {
            options.sizes.clear();
            std::istringstream list(arg.substr(8));
            for (std::string size; std::getline(list, size, ',');)
                options.sizes.push_back(std::stoi(size));
        } else if (arg.rfind("--against=", 0) == 0) {
            options.against = arg.substr(10);
        } else {
            throw std::runtime_error(
                "usage: first_frame [--rounds=N] [--sizes=0,1000,...] [--against=PROGRAM]");
        }
    }
    return options;
}

void measure(Case& round, bench::FrameWatch& watch, const std::string& directory)
{
    round.home->enter();
    const auto start = std::chrono::steady_clock::now();
    bench::ChildProcess program({round.program}, directory);
    const bench::FrameTimes times = watch.waitForFirstFrame(program);
    const double peak = double(program.stop()) / 1024.0;
    using Ms = std::chrono::duration<double, std::milli>;
    round.mappedMs.push_back(Ms(times.mapped - start).count());
    round.paintedMs.push_back(Ms(times.painted - start).count());
    round.peakMiB.push_back(peak);
}

// The median of a's first frames less b's, paired by round, and its 95% interval.
std::string pairedExtra(const Case& a, const Case& b)
{
    std::vector<double> extra;
    for (std::size_t i = 0; i < a.paintedMs.size(); ++i)
        extra.push_back(a.paintedMs[i] - b.paintedMs[i]);
    const auto [low, high] = medianInterval(extra);
    char text[96];
    std::snprintf(text, sizeof text, "median %+.2f ms, 95%% interval %+.2f to %+.2f ms",
                  median(extra), low, high);
    return text;
}

void printTable(const std::vector<Case>& cases, const std::string& loadBefore)
{
    const Case& bare = cases.at(0);
    const Case& replica = cases.at(1);
    const double bareFrame = median(bare.paintedMs);
    const double replicaFrame = median(replica.paintedMs);
    const Case* emptyFolder = nullptr;
    std::printf("\nXvfb, %zu rounds, each case once a round in a random order; load average %s "
                "before, %s after\n\n",
                bare.paintedMs.size(), loadBefore.c_str(), loadAverage().c_str());
    std::printf("| start-up on a real display | window mapped | first frame | peak memory | "
                "compared with | target | |\n|---|---|---|---|---|---|---|\n");
    for (const Case& c : cases) {
        const double frame = median(c.paintedMs);
        std::string compared;
        std::string target;
        std::string verdict;
        if (c.kind == Kind::Replica) {
            char text[32];
            std::snprintf(text, sizeof text, "%.2fx bare", frame / bareFrame);
            compared = text;
        } else if (c.kind == Kind::Program && c.roms == 0) {
            emptyFolder = &c;
            const double ratio = frame / replicaFrame;
            char text[48];
            std::snprintf(text, sizeof text, "%.2fx replica, %.2fx bare", ratio, frame / bareFrame);
            compared = text;
            target = "<= 1.05x replica";
            verdict = ratio <= 1.05 ? "met" : "not met";
        } else if (c.kind == Kind::Program && c.roms == 1000 && emptyFolder) {
            const double extra = frame - median(emptyFolder->paintedMs);
            char text[48];
            std::snprintf(text, sizeof text, "%+.1f ms on 0 ROMs", extra);
            compared = text;
            target = "<= +1 ms";
            verdict = extra <= 1.0 ? "met" : "not met";
        }
        char peak[32];
        std::snprintf(peak, sizeof peak, "%.1f MiB", median(c.peakMiB));
        std::printf("| %s, %s ROMs | %s | %s | %s | %s | %s | %s |\n", c.name.c_str(),
                    withThousands(c.roms).c_str(), formatMs(median(c.mappedMs)).c_str(),
                    formatMs(frame).c_str(), peak, compared.c_str(), target.c_str(),
                    verdict.c_str());
    }
    // Paired by round, so that the machine's load in that round cancels out.
    std::printf("\nthe replica minus the bare window, paired by round: %s",
                pairedExtra(replica, bare).c_str());
    if (emptyFolder)
        std::printf("\n0 ROMs minus the replica, paired by round: %s",
                    pairedExtra(*emptyFolder, replica).c_str());
    for (const Case& c : cases) {
        if (c.kind != Kind::Program || !emptyFolder || &c == emptyFolder)
            continue;
        std::printf("\n%s ROMs minus 0 ROMs, paired by round: %s", withThousands(c.roms).c_str(),
                    pairedExtra(c, *emptyFolder).c_str());
    }
    for (const Case& other : cases) {
        if (other.kind != Kind::Against)
            continue;
        for (const Case& c : cases)
            if (c.kind == Kind::Program && c.roms == other.roms)
                std::printf("\n%s ROMs, this build minus the other, paired by round: %s",
                            withThousands(c.roms).c_str(), pairedExtra(c, other).c_str());
    }
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv)
{
    try {
        const Options options = parseOptions(argc, argv);
        std::vector<Case> cases;
        cases.push_back(
            {Kind::Bare, "bare window with one label", 0, BARE_LABEL_WINDOW, {}, {}, {}});
        cases.push_back({Kind::Replica,
                         "the main window's widgets alone (replica)",
                         0,
                         MAIN_WINDOW_REPLICA,
                         {},
                         {},
                         {}});
        for (int roms : options.sizes)
            cases.push_back({Kind::Program, "Quorvelin5200", roms, PROGRAM, {}, {}, {}});
        if (!options.against.empty())
            for (int roms : options.sizes)
                cases.push_back(
                    {Kind::Against, "other build", roms, options.against.c_str(), {}, {}, {}});
        std::map<int, std::string> directories;
        for (const Case& c : cases)
            directories[c.roms] = bench::romDirectory(c.roms);
        // The program reads the per-user stores of a long-time player; the bare window and the
        // replica nothing.
        for (const Case& c : cases)
            if (c.kind == Kind::Program || c.kind == Kind::Against)
                bench::writeLongUseStores(c.home->configuration() + "/quorvelin5200",
                                          bench::romDirectory(1000));

        bench::DisplayServer display;
        ::setenv("DISPLAY", display.name().c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        bench::FrameWatch watch(display.name());

        const std::string loadBefore = loadAverage();
        std::mt19937 random(5200);
        std::vector<std::size_t> order(cases.size());
        // Round 0 warms the caches and is not counted.
        for (int round = 0; round <= options.rounds; ++round) {
            for (std::size_t i = 0; i < order.size(); ++i)
                order[i] = i;
            std::shuffle(order.begin(), order.end(), random);
            for (std::size_t i : order)
                measure(cases[i], watch, directories[cases[i].roms]);
            if (round == 0)
                for (Case& c : cases)
                    c.mappedMs.clear(), c.paintedMs.clear(), c.peakMiB.clear();
        }
        printTable(cases, loadBefore);
    } catch (const std::exception& error) {
        std::cerr << "first_frame: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
