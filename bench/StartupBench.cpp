// SPDX-License-Identifier: GPL-3.0-or-later
#include "RomDirectory.h"
#include "UserStores.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// Runs program in directory to its end; returns its peak resident memory in KiB.
long runInDirectory(const char* program, const std::string& directory, const char* argument,
                    const char* second = nullptr)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
    char* argv[] = {const_cast<char*>(program), const_cast<char*>(argument),
                    const_cast<char*>(second), nullptr};
    pid_t pid = 0;
    const int error = ::posix_spawn(&pid, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::runtime_error(std::string("cannot start ") + program);
    int status = 0;
    struct rusage usage
    {
    };
    ::wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(std::string(program) + " failed");
    return usage.ru_maxrss;
}

void startUp(benchmark::State& state, const char* program, const char* argument = nullptr)
{
    const std::string dir = bench::romDirectory(int(state.range(0)));
    long peak = 0;
    for (auto _ : state)
        peak = std::max(peak, runInDirectory(program, dir, argument));
    state.counters["peak_MiB"] = double(peak) / 1024.0;
}

void BM_Startup_Bare(benchmark::State& state)
{
    startUp(state, BARE_PROBE);
}

void BM_Startup_BareWithText(benchmark::State& state)
{
    startUp(state, BARE_PROBE, "text");
}

void BM_Startup_Program(benchmark::State& state)
{
    startUp(state, STARTUP_PROBE);
}

// Started in an empty folder, then switched from the window to a folder of ROMs: compared with
// starting there, less the start in the empty folder.
void BM_Startup_ProgramSwitch(benchmark::State& state)
{
    const std::string empty = bench::romDirectory(0);
    const std::string roms = bench::romDirectory(int(state.range(0)));
    for (auto _ : state)
        runInDirectory(STARTUP_PROBE, empty, "switch", roms.c_str());
}

} // namespace

BENCHMARK(BM_Startup_Bare)->Arg(0)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Startup_BareWithText)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Startup_Program)
    ->Arg(0)
    ->Arg(1000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_Startup_ProgramSwitch)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    // The program's starts read the per-user stores of a long-time player; the bare ones read
    // nothing.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"))
        bench::writeLongUseStores(std::string(config) + "/quorvelin5200",
                                  bench::romDirectory(1000));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
