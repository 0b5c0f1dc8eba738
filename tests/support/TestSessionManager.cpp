// SPDX-License-Identifier: GPL-3.0-or-later
// Test helper: a minimal X session manager (libSM's manager side), for one client at a time.
//
//   test_session_manager
//       listens on a local ICE socket only and writes "listening ADDRESS" (the SESSION_MANAGER
//       value for the client), then one line for each thing a client does, flushed at once:
//       "registered", "interact-request" (always granted), "interact-done CANCEL",
//       "phase2-request" (always granted), "save-yourself-done SUCCESS", "close-connection" and
//       "connection-lost" (the client went without a word). It reads one command a line from
//       standard input:
//       "save local|global|both shutdown|checkpoint none|errors|any"
//           asks the client to save (SmsSaveYourself: type, shutdown or not, interaction style);
//       "cancel"  the shutdown is cancelled (SmsShutdownCancelled);
//       "die"     the client is to end (SmsDie).
//       It ends at the end of its input, or at SIGTERM, SIGINT or SIGHUP.
#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>

#include <poll.h>
#include <unistd.h>

#include <csignal>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

// Not in libICE's headers, but exported and used by session managers to keep off the network:
// a test has no business listening on TCP.
extern "C" int _IceTransNoListen(const char* protocol);

namespace {

SmsConn client = nullptr;
std::vector<IceConn> connections;
volatile std::sig_atomic_t ended = 0;

void endOnSignal(int)
{
    ended = 1;
}

void say(const std::string& line)
{
    std::cout << line << std::endl;
}

void watchConnection(IceConn connection, IcePointer, Bool opening, IcePointer*)
{
    if (opening) {
        connections.push_back(connection);
        return;
    }
    for (auto it = connections.begin(); it != connections.end(); ++it)
        if (*it == connection) {
            connections.erase(it);
            break;
        }
}

// The libraries' strings are left to them: a helper that lives for one test may keep a few.
Status registerClient(SmsConn connection, SmPointer, char*)
{
    const Status status = SmsRegisterClientReply(connection, SmsGenerateClientID(connection));
    client = connection;
    say("registered");
    return status;
}

void interactRequest(SmsConn connection, SmPointer, int)
{
    say("interact-request");
    SmsInteract(connection);
}

void interactDone(SmsConn, SmPointer, Bool cancelShutdown)
{
    say("interact-done " + std::to_string(int(cancelShutdown)));
}

void saveYourselfRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}

void phase2Request(SmsConn connection, SmPointer)
{
    say("phase2-request");
    SmsSaveYourselfPhase2(connection);
}

void saveYourselfDone(SmsConn, SmPointer, Bool success)
{
    say("save-yourself-done " + std::to_string(int(success)));
}

void forget(SmsConn connection)
{
    IceConn ice = SmsGetIceConnection(connection);
    SmsCleanUp(connection);
    IceSetShutdownNegotiation(ice, False);
    IceCloseConnection(ice);
    if (client == connection)
        client = nullptr;
}

void closeConnection(SmsConn connection, SmPointer, int count, char** reasons)
{
    SmFreeReasons(count, reasons);
    say("close-connection");
    forget(connection);
}

void setProperties(SmsConn, SmPointer, int count, SmProp** properties)
{
    for (int i = 0; i < count; ++i)
        SmFreeProperty(properties[i]);
    std::free(properties);
}

void deleteProperties(SmsConn, SmPointer, int count, char** names)
{
    for (int i = 0; i < count; ++i)
        std::free(names[i]);
    std::free(names);
}

void getProperties(SmsConn connection, SmPointer)
{
    SmsReturnProperties(connection, 0, nullptr);
}

Status newClient(SmsConn, SmPointer, unsigned long* mask, SmsCallbacks* callbacks, char**)
{
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
            SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask |
            SmsSaveYourselfDoneProcMask | SmsCloseConnectionProcMask | SmsSetPropertiesProcMask |
            SmsDeletePropertiesProcMask | SmsGetPropertiesProcMask;
    callbacks->register_client.callback = registerClient;
    callbacks->interact_request.callback = interactRequest;
    callbacks->interact_done.callback = interactDone;
    callbacks->save_yourself_request.callback = saveYourselfRequest;
    callbacks->save_yourself_phase2_request.callback = phase2Request;
    callbacks->save_yourself_done.callback = saveYourselfDone;
    callbacks->close_connection.callback = closeConnection;
    callbacks->set_properties.callback = setProperties;
    callbacks->delete_properties.callback = deleteProperties;
    callbacks->get_properties.callback = getProperties;
    return 1;
}

// Any local client is let in, as no cookie is set up for it.
Bool anyHost(char*)
{
    return True;
}

// A client that went without a word: libICE's own handler would end this program. The
// connection is closed once IceProcessMessages has returned.
void connectionLost(IceConn connection)
{
    say("connection-lost");
    if (client && SmsGetIceConnection(client) == connection) {
        SmsCleanUp(client);
        client = nullptr;
    }
}

bool command(const std::string& line)
{
    std::istringstream words(line);
    std::string verb;
    words >> verb;
    if (!client) {
        std::cerr << "test_session_manager: no client for '" << line << "'" << std::endl;
        return false;
    }
    if (verb == "cancel") {
        SmsShutdownCancelled(client);
    } else if (verb == "die") {
        SmsDie(client);
    } else if (verb == "save") {
        std::string type, end, style;
        words >> type >> end >> style;
        const int saveType = type == "local"    ? SmSaveLocal
                             : type == "global" ? SmSaveGlobal
                                                : SmSaveBoth;
        const int interact = style == "any"      ? SmInteractStyleAny
                             : style == "errors" ? SmInteractStyleErrors
                                                 : SmInteractStyleNone;
        SmsSaveYourself(client, saveType, end == "shutdown", interact, False);
    } else {
        std::cerr << "test_session_manager: unknown command '" << line << "'" << std::endl;
        return false;
    }
    IceFlush(SmsGetIceConnection(client));
    return true;
}

} // namespace

int main()
{
    // Ended by a signal, it still removes its socket from /tmp/.ICE-unix: poll is interrupted.
    struct sigaction action
    {
    };
    action.sa_handler = endOnSignal;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
    char error[256] = "";
    _IceTransNoListen("tcp");
    if (!SmsInitialize("quorvelin-test", "1", newClient, nullptr, anyHost, sizeof error, error)) {
        std::cerr << "test_session_manager: " << error << std::endl;
        return 1;
    }
    IceSetIOErrorHandler(connectionLost);
    IceAddConnectionWatch(watchConnection, nullptr);
    int listenCount = 0;
    IceListenObj* listening = nullptr;
    if (!IceListenForConnections(&listenCount, &listening, sizeof error, error)) {
        std::cerr << "test_session_manager: " << error << std::endl;
        return 1;
    }
    for (int i = 0; i < listenCount; ++i)
        IceSetHostBasedAuthProc(listening[i], anyHost);
    char* address = IceComposeNetworkIdList(listenCount, listening);
    say(std::string("listening ") + address);
    std::free(address);

    std::string input;
    while (!ended) {
        std::vector<pollfd> watched{{STDIN_FILENO, POLLIN, 0}};
        for (int i = 0; i < listenCount; ++i)
            watched.push_back({IceGetListenConnectionNumber(listening[i]), POLLIN, 0});
        const std::vector<IceConn> open = connections;
        for (IceConn connection : open)
            watched.push_back({IceConnectionNumber(connection), POLLIN, 0});
        if (::poll(watched.data(), watched.size(), -1) < 0)
            continue;
        if (watched[0].revents) {
            char buffer[256];
            const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
            if (got <= 0)
                break;
            input.append(buffer, std::size_t(got));
            for (std::size_t end; (end = input.find('\n')) != std::string::npos;) {
                command(input.substr(0, end));
                input.erase(0, end + 1);
            }
        }
        for (int i = 0; i < listenCount; ++i)
            if (watched[std::size_t(1 + i)].revents) {
                IceAcceptStatus status;
                IceAcceptConnection(listening[i], &status);
            }
        for (std::size_t i = 0; i < open.size(); ++i) {
            if (!watched[std::size_t(1 + listenCount) + i].revents)
                continue;
            IceConn connection = open[i];
            // Closed: freed already. An error: closed here.
            if (IceProcessMessages(connection, nullptr, nullptr) == IceProcessMessagesIOError) {
                IceSetShutdownNegotiation(connection, False);
                IceCloseConnection(connection);
            }
        }
    }
    IceFreeListenObjs(listenCount, listening);
    return 0;
}
