// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtBenchmarkMain.h"
#include "RomDirectory.h"
#include "core/files/DirectoryListing.h"
#include "forms/toolkit/TFileListBox.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

const int kSizes[] = {1000, 10000, 100000};

void BM_ListFill_Floor(benchmark::State& state)
{
    const std::string dir = bench::romDirectory(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::rawListing(dir));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The ROM list as the main window has it: listing, filtering with the window's masks (*.bin and
// *.a52), sorting and handing the names to the view.
void BM_ListFill_FileListBox(benchmark::State& state)
{
    const std::string dir = bench::romDirectory(int(state.range(0)));
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    forms::TFileListBox list;
    std::filesystem::current_path(previous);
    list.setFileMask(QString::fromLatin1(core::kRomImageMask));
    list.resize(145, 377);
    for (auto _ : state) {
        list.reread();
        benchmark::DoNotOptimize(list.count());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_ListFill_Floor)
    ->Arg(kSizes[0])
    ->Arg(kSizes[1])
    ->Arg(kSizes[2])
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListFill_FileListBox)
    ->Arg(kSizes[0])
    ->Arg(kSizes[1])
    ->Arg(kSizes[2])
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return runBenchmarksWithWidgets(argc, argv);
}
