// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/launch/ShellQuote.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

#ifndef _WIN32
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;
#endif

namespace {

using testsupport::CurrentDirectory;
using testsupport::TempDir;

#ifndef _WIN32
// The shells a shown command line is pasted into. Bash reads it as a person's shell does: from
// its input line by line, with history expansion ("!!", "!x") and brace expansion on, which
// dash does not have.
enum class Shell
{
    Dash,
    BashAsTyped,
};

const char* nameOf(Shell shell)
{
    return shell == Shell::Dash ? "sh" : "bash";
}

// Runs line in shell and returns what it wrote to standard output.
std::string runInShell(Shell shell, const std::string& line)
{
    int outEnds[2];
    int inEnds[2];
    if (::pipe(outEnds) != 0 || ::pipe(inEnds) != 0)
        ADD_FAILURE() << "no pipe";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outEnds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, inEnds[0], 0);
    for (const int end : {outEnds[0], outEnds[1], inEnds[0], inEnds[1]})
        posix_spawn_file_actions_addclose(&actions, end);
    const char* dash[] = {"sh", "-c", line.c_str(), nullptr};
    const char* bash[] = {"bash", "--norc", "--noprofile", "-s", nullptr};
    pid_t pid = 0;
    const int error = shell == Shell::Dash ? ::posix_spawn(&pid, "/bin/sh", &actions, nullptr,
                                                           const_cast<char* const*>(dash), environ)
                                           : ::posix_spawn(&pid, "/bin/bash", &actions, nullptr,
                                                           const_cast<char* const*>(bash), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(outEnds[1]);
    ::close(inEnds[0]);
    // The expansions are switched on a line before the pasted one: bash expands history as it
    // reads each line.
    const std::string input = shell == Shell::Dash
                                  ? std::string()
                                  : "set -o history -o histexpand -o braceexpand\n" + line + "\n";
    for (std::size_t written = 0; written < input.size();) {
        const ssize_t n = ::write(inEnds[1], input.data() + written, input.size() - written);
        if (n <= 0)
            break;
        written += std::size_t(n);
    }
    ::close(inEnds[1]);
    std::string output;
    char buffer[4096];
    for (ssize_t n; (n = ::read(outEnds[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, std::size_t(n));
    ::close(outEnds[0]);
    int status = 0;
    if (error == 0)
        ::waitpid(pid, &status, 0);
    EXPECT_EQ(error, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << nameOf(shell) << ": " << line;
    return output;
}

constexpr Shell kShells[] = {Shell::Dash, Shell::BashAsTyped};

// Words a shell would split, expand, run or glob if they were pasted bare.
const std::vector<std::string> kHostileWords{
    "",
    "a b",
    "it's",
    "\"double\"",
    "$(touch pwned)",
    "`touch pwned`",
    "${HOME}",
    "a;b&c|d",
    "x > pwned",
    "line\nbreak",
    "tab\there",
    "*.bin",
    "~",
    "back\\slash",
    "'",
    "''",
    "\\'",
    "!",
    "!!",
    "a!b",
    "!$",
    "{a,b}",
    "x{1..3}",
    "#comment",
    "-x",
    "a=b",
    "\xff\xfe\x80 not UTF-8",
    "/roms/it's a \"game\" $(touch pwned) `id`;&|*.bin",
};

// The words pasted into either shell come back as the same argument vector, and nothing runs.
TEST(ShellQuotePosix, HostileWordsComeBackFromTheShellUnchanged)
{
    TempDir dir;
    CurrentDirectory cwd(dir.path());
    std::vector<std::string> arguments{"%s\\0"};
    arguments.insert(arguments.end(), kHostileWords.begin(), kHostileWords.end());
    std::string expected;
    for (const std::string& word : kHostileWords)
        expected += word + '\0';

    for (const Shell shell : kShells) {
        EXPECT_EQ(runInShell(shell, core::shellCommandLine("printf", arguments)), expected)
            << nameOf(shell);
        EXPECT_FALSE(std::filesystem::exists(dir.file("pwned"))) << nameOf(shell);
    }
}

TEST(ShellQuotePosix, EachWordAloneComesBackUnchanged)
{
    for (const Shell shell : kShells) {
        for (const std::string& word : kHostileWords)
            EXPECT_EQ(runInShell(shell, "printf '%s' " + core::shellQuote(word)), word)
                << nameOf(shell) << ": " << word;
    }
}

// The words that only bash reads specially are read so when bare: the check above can see a
// quoting that leaves them bare.
TEST(ShellQuotePosix, BashExpandsHistoryAndBracesInBareWords)
{
    EXPECT_EQ(runInShell(Shell::BashAsTyped, "printf '[%s]' x{1..3} {a,b}"), "[x1][x2][x3][a][b]");
    // An event that is not there drops the whole line.
    EXPECT_EQ(runInShell(Shell::BashAsTyped, "printf '[%s]' \"a!b\""), "");
    EXPECT_EQ(runInShell(Shell::BashAsTyped, "printf '[%s]' 'a!b'"), "[a!b]");
    EXPECT_EQ(runInShell(Shell::Dash, "printf '[%s]' {a,b}"), "[{a,b}]");
}

#endif

// Ordinary paths and options stay readable: no quotes where no shell needs them.
TEST(ShellQuote, PlainWordsStayBare)
{
    const std::pair<std::string, std::string> cases[] = {
        {"-mouse=0", "-mouse=0"},
        {"/roms/Game_1.bin", "/roms/Game_1.bin"},
        {"-control=key", "-control=key"},
        {"5200", "5200"},
        {"a b", "'a b'"},
        {"it's", "'it'\\''s'"},
        {"", "''"},
    };
    for (const auto& [word, quoted] : cases)
        EXPECT_EQ(core::shellQuote(word), quoted);
    // A first word with '=' would assign a variable instead of running a program.
    EXPECT_EQ(core::shellCommandLine("a=b", {"-x"}), "'a=b' -x");
    EXPECT_EQ(core::shellCommandLine("/usr/bin/5200", {"/roms/a b.bin", "-pengo"}),
              "/usr/bin/5200 '/roms/a b.bin' -pengo");
}

} // namespace
