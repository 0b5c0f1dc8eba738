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
// Runs line with `sh -c` and returns what it wrote to standard output.
std::string runInShell(const std::string& line)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        ADD_FAILURE() << "no pipe";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    const char* argv[] = {"sh", "-c", line.c_str(), nullptr};
    pid_t pid = 0;
    const int error =
        ::posix_spawn(&pid, "/bin/sh", &actions, nullptr, const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    std::string output;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, std::size_t(n));
    ::close(pipeEnds[0]);
    int status = 0;
    if (error == 0)
        ::waitpid(pid, &status, 0);
    EXPECT_EQ(error, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << line;
    return output;
}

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
    "{a,b}",
    "#comment",
    "-x",
    "a=b",
    "\xff\xfe\x80 not UTF-8",
    "/roms/it's a \"game\" $(touch pwned) `id`;&|*.bin",
};

// The words pasted into `sh -c` come back as the same argument vector, and nothing runs.
TEST(ShellQuotePosix, HostileWordsComeBackFromTheShellUnchanged)
{
    TempDir dir;
    CurrentDirectory cwd(dir.path());
    std::vector<std::string> arguments{"%s\\0"};
    arguments.insert(arguments.end(), kHostileWords.begin(), kHostileWords.end());
    std::string expected;
    for (const std::string& word : kHostileWords)
        expected += word + '\0';

    EXPECT_EQ(runInShell(core::shellCommandLine("printf", arguments)), expected);
    EXPECT_FALSE(std::filesystem::exists(dir.file("pwned")));
}

TEST(ShellQuotePosix, EachWordAloneComesBackUnchanged)
{
    for (const std::string& word : kHostileWords)
        EXPECT_EQ(runInShell("printf '%s' " + core::shellQuote(word)), word) << word;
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
