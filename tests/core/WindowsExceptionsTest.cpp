// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/launch/WindowsExceptions.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

namespace {

TEST(WindowsExceptions, NamesTheCodesAProgramCrashesWith)
{
    struct Case
    {
        std::uint32_t code;
        const char* name; // nullptr: none
    };
    const Case cases[] = {
        {0xC0000005u, "access violation"},
        {0xC00000FDu, "stack overflow"},
        {0xC0000094u, "integer division by zero"},
        {0xC000001Du, "illegal instruction"},
        {0xC0000135u, "a DLL it needs was not found"},
        {0xC0000409u, "stack buffer overrun or fast fail"},
        {0xC000013Au, "ended by Ctrl+C"},
        {0x80000003u, "breakpoint"},
        // Codes with no name here.
        {0xC0001234u, nullptr},
        {0xC0000004u, nullptr},
        {0u, nullptr},
        {3u, nullptr},
        {0xFFFFFFFFu, nullptr},
        {0xE06D7363u, nullptr}, // a C++ exception of a compiler's own, not the system's
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const char* name = core::windowsExceptionName(c.code);
        if (c.name == nullptr)
            EXPECT_EQ(name, nullptr);
        else
            EXPECT_STREQ(name, c.name);
    }
}

TEST(WindowsExceptions, TellsAnExceptionCodeFromAProgramsOwnStatus)
{
    struct Case
    {
        std::uint32_t code;
        bool exception;
    };
    const Case cases[] = {
        {0u, false},          {1u, false},          {3u, false},
        {259u, false},        // STILL_ACTIVE, a status a program may end with all the same
        {0xFFFFFFFFu, false}, // exit(-1)
        {0xFFFFFFFEu, false}, // exit(-2)
        {0xBFFFFFFFu, false}, {0x80000001u, false}, // a warning code no crash ends with
        {0xD0000000u, false},                       // past the system's error codes
        {0xE06D7363u, false},                       // a customer code
        {0x80000003u, true}, // a warning code that does end a program: a breakpoint
        {0xC0000000u, true}, // the first error code
        {0xC0000005u, true}, // named
        {0xC0001234u, true}, // unnamed: shown by its number
        {0xCFFFFFFFu, true}, // the last
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(core::isWindowsExceptionCode(c.code), c.exception);
    }
}

TEST(WindowsExceptions, EachCodeOnceWithANameThatGoesOnASentence)
{
    std::set<std::uint32_t> seen;
    for (const core::WindowsException& exception : core::kWindowsExceptions) {
        SCOPED_TRACE(exception.code);
        EXPECT_TRUE(seen.insert(exception.code).second) << "listed twice";
        // A warning or an error by its severity bits: a typo that drops a digit fails here.
        EXPECT_GE(exception.code, 0x80000000u);
        const std::string name = exception.name;
        ASSERT_FALSE(name.empty());
        EXPECT_FALSE(std::isupper(static_cast<unsigned char>(name[0])));
        EXPECT_NE(name.back(), '.');
    }
}

} // namespace
