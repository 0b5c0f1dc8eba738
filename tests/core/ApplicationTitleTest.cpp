#include "core/ApplicationTitle.h"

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
        {"C:\\Games\\QUORVELIN5200.EXE", "Quorvelin5200"},
        {"./my.launcher.exe", "my"},
        {"quorvelin", "quorvelin"},
        {"/dir.with.dots/Prog", "Prog"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::applicationTitle(c.path), c.title) << c.path;
}

} // namespace
