// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/platform/PipeServerOwner.h"

#ifdef _WIN32

#include <windows.h>

#include <memory>
#include <vector>

namespace forms {
namespace {

// Compares the account of the process serving a named pipe with this program's, going from pipe to
// process id, process, token and SID; a failure at any of these steps answers false. It also names
// the current session. The process and token handles opened on the way are closed on every return.
struct HandleCloser
{
    void operator()(HANDLE handle) const { ::CloseHandle(handle); }
};
using Handle = std::unique_ptr<void, HandleCloser>;

// The TOKEN_USER of process, empty when it cannot be read.
std::vector<unsigned char> userOf(HANDLE process)
{
    HANDLE token = nullptr;
    if (!::OpenProcessToken(process, TOKEN_QUERY, &token))
        return {};
    const Handle tokenHandle(token);
    // The first call has no buffer and only asks for the size, which stays 0 if even that fails.
    DWORD size = 0;
    ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<unsigned char> user(size);
    if (size == 0 || !::GetTokenInformation(token, TokenUser, user.data(), size, &size))
        return {};
    return user;
}

// The SID lies inside user's bytes, so the vector must be non-empty and outlive the pointer.
PSID sidOf(std::vector<unsigned char>& user)
{
    return reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid;
}

} // namespace

bool servedByThisUser(qintptr pipeHandle)
{
    ULONG serverId = 0;
    if (!::GetNamedPipeServerProcessId(reinterpret_cast<HANDLE>(pipeHandle), &serverId))
        return false;
    const Handle server(::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, serverId));
    if (!server)
        return false;
    std::vector<unsigned char> theirs = userOf(server.get());
    // GetCurrentProcess() gives a pseudo handle, which needs no closing.
    std::vector<unsigned char> ours = userOf(::GetCurrentProcess());
    if (theirs.empty() || ours.empty() || !::EqualSid(sidOf(theirs), sidOf(ours)))
        return false;
    ::AllowSetForegroundWindow(serverId);
    return true;
}

std::string thisSessionName()
{
    DWORD session = 0;
    if (!::ProcessIdToSessionId(::GetCurrentProcessId(), &session))
        return "session";
    return "session-" + std::to_string(session);
}

} // namespace forms

#endif
