// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/ApplicationTitle.h"

#include <gtest/gtest.h>

namespace {

TEST(ApplicationTitle, NameWithoutDirectoryCutAtFirstDotRestLowerCased)
{
    struct
    {
        const char* path;
        const char* title;
    } const cases[] = {
        {"/usr/local/bin/Quorvelin5200", "Quorvelin5200"},
#ifdef _WIN32
        {"C:\\Games\\QUORVELIN5200.EXE", "Quorvelin5200"},
#else
        // A backslash is part of a name here: the directory ends at the last '/'.
        {"/opt/QUORVELIN5200.EXE", "Quorvelin5200"},
        {"/opt/Games\\QUORVELIN5200.EXE", "Games\\quorvelin5200"},
#endif
        {"./my.launcher.exe", "my"},
        {"quorvelin", "quorvelin"},
        {"/dir.with.dots/Prog", "Prog"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::applicationTitle(c.path), c.title) << c.path;
}

} // namespace
