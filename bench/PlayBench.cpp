// SPDX-License-Identifier: GPL-3.0-or-later
#include "ApplicationWindows.h"
#include "QtBenchmarkMain.h"
#include "RomDirectory.h"
#include "UPrincipal.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

// The floor: starting the same small program directly with the platform's spawn call.
void BM_Play_Spawn(benchmark::State& state)
{
    char* argv[] = {const_cast<char*>(TINY_PROGRAM), const_cast<char*>("/roms/game.bin"), nullptr};
    for (auto _ : state) {
        pid_t pid = 0;
        if (::posix_spawn(&pid, TINY_PROGRAM, nullptr, nullptr, argv, environ) != 0)
            throw std::runtime_error("cannot start the small program");
        state.PauseTiming();
        ::waitpid(pid, nullptr, 0);
        state.ResumeTiming();
    }
}

// The Play handler: reading the controls, building the command, finding the emulator and
// starting it; the emulator is the same small program, found in the current directory.
void BM_Play_Handler(benchmark::State& state)
{
    const std::string dir = bench::romDirectory(1000);
    const std::string emulator = dir + "/5200";
    // Unlinked first: an emulator of an earlier run may still be executing.
    std::filesystem::remove(emulator);
    std::filesystem::copy_file(TINY_PROGRAM, emulator);
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    createApplicationWindows();
    formPrincipal->show();
    QApplication::processEvents();
    for (auto _ : state) {
        formPrincipal->botaoJogarClick();
        // As for the floor, each emulator ends before the next Play, outside the timing.
        state.PauseTiming();
        ::waitpid(-1, nullptr, 0);
        QCoreApplication::processEvents(); // lets the launcher let go of the ended emulator
        state.ResumeTiming();
    }
    destroyApplicationWindows();
    std::filesystem::current_path(previous);
    // Let the reapers collect the last emulators before the process ends.
    while (::waitpid(-1, nullptr, WNOHANG) > 0) {
    }
}

} // namespace

BENCHMARK(BM_Play_Spawn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Play_Handler)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return runBenchmarksWithWidgets(argc, argv);
}
