// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace core {

// The exception codes that end a Windows program which does not handle them, and their names:
// the exit code such a program ends with is the code itself.
struct WindowsException
{
    std::uint32_t code;
    const char* name; // lower case, as a sentence goes on after "crashed with ..."
};

inline constexpr WindowsException kWindowsExceptions[] = {
    {0x80000002u, "misaligned data"},
    {0x80000003u, "breakpoint"},
    {0x80000004u, "single step"},
    {0xC0000005u, "access violation"},
    {0xC0000006u, "in-page error"},
    {0xC0000008u, "invalid handle"},
    {0xC0000017u, "out of memory"},
    {0xC000001Du, "illegal instruction"},
    {0xC0000025u, "non-continuable exception"},
    {0xC0000026u, "invalid exception disposition"},
    {0xC000007Bu, "invalid program image"},
    {0xC000008Cu, "array bounds exceeded"},
    {0xC000008Du, "floating-point denormal operand"},
    {0xC000008Eu, "floating-point division by zero"},
    {0xC000008Fu, "floating-point inexact result"},
    {0xC0000090u, "floating-point invalid operation"},
    {0xC0000091u, "floating-point overflow"},
    {0xC0000092u, "floating-point stack check"},
    {0xC0000093u, "floating-point underflow"},
    {0xC0000094u, "integer division by zero"},
    {0xC0000095u, "integer overflow"},
    {0xC0000096u, "privileged instruction"},
    {0xC00000FDu, "stack overflow"},
    {0xC0000135u, "a DLL it needs was not found"},
    {0xC0000139u, "an entry point it needs was not found in a DLL"},
    {0xC000013Au, "ended by Ctrl+C"},
    {0xC0000142u, "a DLL failed to initialise"},
    {0xC0000194u, "possible deadlock"},
    {0xC0000374u, "heap corruption"},
    {0xC0000409u, "stack buffer overrun or fast fail"},
    {0xC0000417u, "invalid parameter to the C runtime"},
};

// The name of code, or nullptr when the table has none.
const char* windowsExceptionName(std::uint32_t code);

// Whether a program that ended with this exit code was ended by an exception: a code of the
// table, or any other of the system's error codes (0xC0000000 to 0xCFFFFFFF, a range no exit
// status of a program's own falls in unless it means to). A negative status, exit(-1)'s
// 0xFFFFFFFF for one, is the program's own.
bool isWindowsExceptionCode(std::uint32_t code);

} // namespace core
