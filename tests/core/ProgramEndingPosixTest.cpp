// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/launch/ProgramEnding.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using Way = core::ProgramEnding::Way;

// The status waitpid() gives for a child that ends as end does.
template <typename End> int statusOfChildThat(End end)
{
    // fork() gives 0 in the child, which must not return into the test run. Should end come back,
    // _exit() stops the child with 99, a status no row below expects.
    const pid_t pid = ::fork();
    if (pid == 0) {
        end();
        ::_exit(99);
    }
    int status = 0;
    // Waiting for this very child also reaps it, so no zombie is left behind.
    EXPECT_EQ(::waitpid(pid, &status, 0), pid);
    return status;
}

TEST(ProgramEndingPosix, WaitStatusesOfRealChildren)
{
    struct Case
    {
        const char* name;
        int status;
        Way way;
        int code;
    };
    // The children run while the table is built, one after another. 255 is the largest status an
    // exit can pass on, as waitpid() hands over its low eight bits.
    const Case cases[] = {
        {"exit 0", statusOfChildThat([] { ::_exit(0); }), Way::Exited, 0},
        {"exit 3", statusOfChildThat([] { ::_exit(3); }), Way::Exited, 3},
        {"exit 255", statusOfChildThat([] { ::_exit(255); }), Way::Exited, 255},
        {"SIGTERM", statusOfChildThat([] { ::raise(SIGTERM); }), Way::Signalled, SIGTERM},
        {"SIGKILL", statusOfChildThat([] { ::raise(SIGKILL); }), Way::Signalled, SIGKILL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const core::ProgramEnding ending = core::endingOfWaitStatus(c.status);
        EXPECT_EQ(ending.way, c.way);
        EXPECT_EQ(ending.code, c.code);
        // strsignal() words depend on the system and locale, so they are asked for here, not
        // spelled out.
        EXPECT_EQ(ending.name, c.way == Way::Signalled ? ::strsignal(c.code) : "");
    }
}

} // namespace
