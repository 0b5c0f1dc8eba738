// SPDX-License-Identifier: GPL-3.0-or-later
#include "DisplayServer.h"

#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <unistd.h>

namespace bench {

DisplayServer::DisplayServer()
{
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe");
    // -noreset keeps the server up between clients; -displayfd has it choose a free display and
    // tell its number once it accepts connections.
    server_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"/usr/bin/Xvfb", "-displayfd", std::to_string(pipeFds[1]),
                                 "-screen", "0", "1280x1024x24", "-noreset", "-nolisten", "tcp"},
        "/", pipeFds[1]);
    ::close(pipeFds[1]);
    std::string number;
    char c = 0;
    pollfd fd{pipeFds[0], POLLIN, 0};
    while (::poll(&fd, 1, 30000) == 1 && ::read(pipeFds[0], &c, 1) == 1 && c != '\n')
        number += c;
    ::close(pipeFds[0]);
    if (number.empty())
        throw std::runtime_error("Xvfb did not start");
    name_ = ":" + number;
}

} // namespace bench
