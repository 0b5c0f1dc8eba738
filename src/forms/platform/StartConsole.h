// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <memory>
#include <string>

namespace forms {

// Where the text of a run that ends at its command line (the help, the version, a refused
// argument) goes. A Windows GUI program starts with no console: started from cmd.exe or
// PowerShell, a stream that is not redirected writes into the console it was started from,
// attached at the stream's first character; a stream redirected to a file or a pipe keeps
// writing there; with neither (a start from Explorer) the text is kept, for a box to show.
// The console is attached only when there is text: a run that goes on to open the window stays
// off it, as one attached would be ended with the console window.
// Elsewhere out() and err() are the standard streams themselves.
class StartConsole
{
public:
    StartConsole();
    ~StartConsole();
    StartConsole(const StartConsole&) = delete;
    StartConsole& operator=(const StartConsole&) = delete;

    std::ostream& out();
    std::ostream& err();

    // Whether what err() was given is known to have reached a console, a file or a pipe. Only
    // Windows can tell; elsewhere false (a terminal, a log or nothing: nobody can say).
    bool errorSeen() const;
    // What out() was given that reached nothing (on Windows, started from Explorer).
    const std::string& unseenOutput() const;

private:
    class Stream;
    std::unique_ptr<Stream> out_;
    std::unique_ptr<Stream> err_;
};

} // namespace forms
