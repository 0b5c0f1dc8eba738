// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtBenchmarkMain.h"
#include "RomDirectory.h"
#include "UserStores.h"
#include "app/start/ApplicationWindows.h"
#include "app/windows/UPrincipal.h"
#include "core/launch/EmulatorKind.h"
#include "core/user/ChosenEmulator.h"
#include "core/user/GameOptions.h"
#include "core/user/TrustedPrograms.h"
#include "forms/platform/UserFolder.h"
#include "forms/run/EmulatorRun.h"
#include "forms/run/ProgramDigest.h"
#include "forms/toolkit/TFileListBox.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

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

// What every Play must do besides the spawn, with nothing else: the emulator in a session of its
// own with its standard error on a pipe, and a process descriptor to learn of its end; both
// closed, and the emulator collected, outside the timing.
void BM_Play_SpawnWatched(benchmark::State& state)
{
    char* argv[] = {const_cast<char*>(TINY_PROGRAM), const_cast<char*>("/roms/game.bin"), nullptr};
    for (auto _ : state) {
        int ends[2] = {-1, -1};
        if (::pipe2(ends, O_CLOEXEC) != 0)
            throw std::runtime_error("no pipe");
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
        pid_t pid = 0;
        if (::posix_spawn(&pid, TINY_PROGRAM, &actions, &attributes, argv, environ) != 0)
            throw std::runtime_error("cannot start the small program");
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
        ::close(ends[1]);
        const int watch = int(::syscall(SYS_pidfd_open, pid, 0));
        state.PauseTiming();
        ::waitpid(pid, nullptr, 0);
        ::close(watch);
        ::close(ends[0]);
        state.ResumeTiming();
    }
}

// True while this process has a child, ended or not; none is collected here.
bool anyChildLeft()
{
    siginfo_t info{};
    return ::waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) == 0;
}

// Runs the event loop until the launcher has collected every emulator it started and let go of
// each one's watcher: the benchmark never collects an emulator itself, so that the launcher's
// own watching is what runs, as it does for a player.
void letTheLauncherCollect()
{
    for (;;) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!anyChildLeft() && qApp->findChildren<forms::EmulatorRun*>().isEmpty())
            return;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

std::size_t openDescriptors()
{
    const std::filesystem::directory_iterator entries("/proc/self/fd");
    return std::size_t(std::distance(begin(entries), end(entries)));
}

// Two ROMs of folder, by name.
std::pair<std::string, std::string> firstTwoRoms(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name.size() > 4 &&
            name.compare(name.size() - 4, 4, ".txt") && name.front() != '.')
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return {names.at(0), names.at(1)};
}

// The per-user stores of a long-time player, in a folder of the benchmark's own: 1,000 games'
// options (the ROM folder's), 100 trusted folder programs and, among them, the folder's own
// emulator, as a player who has answered for it has it. The game without options of its own has
// none kept; the game with them has its own, other than the folder's.
void writePlayerStores(const std::string& romFolder, const std::string& emulator,
                       const std::string& configHome, const std::string& withoutOwn,
                       const std::string& withOwn)
{
    ::setenv("XDG_CONFIG_HOME", configHome.c_str(), 1);
    std::filesystem::remove_all(configHome);
    std::filesystem::create_directories(configHome);
    const std::string userFolder = forms::userFolder();
    bench::writeLongUseStores(userFolder, romFolder);
    core::GameOptions games(userFolder);
    games.load();
    games.forget(romFolder, withoutOwn);
    core::OptionValues own;
    own.controlIndex = 2;
    own.ticked[1] = true;
    own.mouse = "40";
    own.frame = "2";
    own.top = "16";
    games.keep(romFolder, withOwn, own);
    games.save();
    core::TrustedPrograms trusted(userFolder);
    trusted.trust(emulator, forms::fileSha256(emulator));
    trusted.save();
}

// Play of a chosen game as a player plays it, in a folder of 1,000 ROMs: reading the controls,
// the shown game's options taken into the store first (state.range(0) 1: a game with options of
// its own, which the controls show; 0: one without), building the command, finding the emulator
// and starting it. The emulator is the same small program, found in the ROM folder, where the
// player trusts it (its contents checked at each Play).
void BM_Play_Game(benchmark::State& state)
{
    const bool ownOptions = state.range(0) == 1;
    const std::string dir = bench::romDirectory(1000);
    const std::string emulator = dir + "/5200";
    // Unlinked first: an emulator of an earlier run may still be executing.
    std::filesystem::remove(emulator);
    std::filesystem::copy_file(TINY_PROGRAM, emulator);
    const auto [withoutOwn, withOwn] = firstTwoRoms(dir);
    writePlayerStores(dir, emulator,
                      (std::filesystem::path(dir).parent_path() / "play-config").string(),
                      withoutOwn, withOwn);
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    createApplicationWindows();
    formPrincipal->show();
    QApplication::processEvents(); // the first paint, which starts the painting threads
    auto* list = formPrincipal->findChild<forms::TFileListBox*>("listaArquivos");
    if (!list->selectName(ownOptions ? withOwn : withoutOwn) ||
        list->isMarked(list->itemIndex()) != ownOptions)
        state.SkipWithError("the game is not listed as it should be");
    letTheLauncherCollect();
    const std::size_t descriptors = openDescriptors();
    for (auto _ : state) {
        formPrincipal->botaoJogarClick();
        // As for the floor, each emulator ends before the next Play, outside the timing.
        state.PauseTiming();
        letTheLauncherCollect();
        state.ResumeTiming();
    }
    // Nothing a Play made is left: no child and no watcher (each iteration waits for that), and
    // no descriptor (fewer is no fault: idle painting threads end and close theirs).
    if (openDescriptors() > descriptors)
        state.SkipWithError("a Play left a descriptor open");
    destroyApplicationWindows();
    std::filesystem::current_path(previous);
}

// Play of a chosen game on each kind of emulator (state.range(0), in kEmulatorKinds' order),
// the same small program chosen under that emulator's name: the original kind's row is the one
// the others are measured against.
void BM_Play_Kind(benchmark::State& state)
{
    const core::EmulatorKind kind = core::kEmulatorKinds[std::size_t(state.range(0))];
    const std::filesystem::path dir = std::filesystem::path(bench::romDirectory(0)).parent_path() /
                                      ("play-kind-" + std::to_string(state.range(0)));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "roms");
    std::filesystem::create_directories(dir / "emulators");
    // 32 KiB, a size every kind that is told the type takes.
    std::ofstream(dir / "roms" / "game.a52", std::ios::binary) << std::string(32768, 'x');
    const char* names[] = {"5200", "mame", "atari800", "Altirra", "my-emulator"};
    const std::filesystem::path emulator = dir / "emulators" / names[state.range(0)];
    std::filesystem::copy_file(TINY_PROGRAM, emulator);
    ::setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    core::ChosenEmulator chosen(forms::userFolder());
    chosen.choose(core::EmulatorSetup{emulator.string(), kind,
                                      kind == core::EmulatorKind::Own ? "-cart {rom}" : ""});
    chosen.save();
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(dir / "roms");
    createApplicationWindows();
    formPrincipal->show();
    QApplication::processEvents();
    formPrincipal->findChild<forms::TFileListBox*>("listaArquivos")->setItemIndex(0);
    letTheLauncherCollect();
    for (auto _ : state) {
        formPrincipal->botaoJogarClick();
        state.PauseTiming();
        letTheLauncherCollect();
        state.ResumeTiming();
    }
    destroyApplicationWindows();
    std::filesystem::current_path(previous);
}

} // namespace

BENCHMARK(BM_Play_Spawn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Play_SpawnWatched)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Play_Game)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Play_Kind)
    ->DenseRange(0, int(core::kEmulatorKinds.size()) - 1)
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return runBenchmarksWithWidgets(argc, argv);
}
