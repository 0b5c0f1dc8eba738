// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/start/ProgramArguments.h"

#ifdef _WIN32
#include "core/text/WideText.h"

#include <windows.h>

#include <shellapi.h>
#endif

namespace core {

// Collects the arguments without the program's name, on Windows from the wide command line and
// otherwise from argv, which also serves when the wide one cannot be split.
std::vector<std::string> programArguments(int argc, char** argv)
{
#ifdef _WIN32
    int count = 0;
    if (wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count)) {
        std::vector<std::string> arguments;
        for (int i = 1; i < count; ++i)
            arguments.push_back(narrow(wide[i]));
        ::LocalFree(wide);
        return arguments;
    }
#endif
    // With argc 0 there is no name to skip, and the range is empty.
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

} // namespace core
