// SPDX-License-Identifier: GPL-3.0-or-later
// A keystroke in the search box over a folder of 100,000 ROMs, one in ten of them known by
// title: the list filtered and sorted by what it shows, then laid out and painted, as the
// player sees it. Measured against the 16 ms of one frame at 60 Hz.
#include "QtBenchmarkMain.h"
#include "RomDirectory.h"
#include "core/files/DirectoryListing.h"
#include "forms/toolkit/TFileListBox.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

// The list as the main window has it, filled and on screen, with titles for one in ten.
std::unique_ptr<forms::TFileListBox> shownList(int roms)
{
    const std::string dir = bench::romDirectory(roms);
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    auto list = std::make_unique<forms::TFileListBox>();
    std::filesystem::current_path(previous);
    list->setFileMask(QString::fromLatin1(core::kRomImageMask));
    list->resize(145, 352);
    list->show();
    core::KnownCartridges known;
    for (int i = 0; i < roms; i += 10) {
        const std::string name = "Game Name " + std::to_string(10000 + i) + " (" +
                                 std::to_string(1980 + i % 10) + ")" +
                                 (i % 7 == 0 ? ".BIN" : ".bin");
        known[name] = {"g" + std::to_string(i),
                       "Known Title " + std::to_string(i),
                       "1984",
                       "Publisher",
                       "",
                       core::CartridgeLayout::OneChip};
    }
    list->setKnownCartridges(std::move(known));
    QApplication::processEvents();
    return list;
}

// What the player sees after a keystroke: the rows laid out and the visible ones painted.
void typeAndShow(forms::TFileListBox& list, const QString& text)
{
    list.setFilter(text);
    list.doItemsLayout();
    list.viewport()->repaint();
}

// Typing a word and taking it back one letter at a time: each step is one keystroke; the
// widening ones look at every row again.
void BM_Search_Keystroke(benchmark::State& state)
{
    const auto list = shownList(int(state.range(0)));
    const QString steps[] = {"", "1", "12", "123", "1234", "123", "12", "1"};
    typeAndShow(*list, "1"); // the filter's texts made once, as at a first keystroke
    std::size_t step = 0;
    for (auto _ : state) {
        typeAndShow(*list, steps[step]);
        step = (step + 1) % std::size(steps);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The first keystroke after the folder was read, which makes the filter's texts of every row.
void BM_Search_FirstKeystroke(benchmark::State& state)
{
    const auto list = shownList(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        typeAndShow(*list, "");
        list->reread();
        QApplication::processEvents();
        state.ResumeTiming();
        typeAndShow(*list, "k");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_Search_Keystroke)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Search_FirstKeystroke)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return runBenchmarksWithWidgets(argc, argv);
}
