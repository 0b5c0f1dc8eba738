// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <string>

namespace forms {

// While it lives (around the construction of the application object), a window system that
// cannot be opened ends the program with one line on standard error, "<program>: cannot open a
// window: <Qt's reason>", and status failureStatus (1 unless the run has failed already for
// another reason), instead of Qt's abort; every other message passes on.
class WindowSystemStart
{
public:
    explicit WindowSystemStart(std::string program, int failureStatus = 1);
    ~WindowSystemStart();
    WindowSystemStart(const WindowSystemStart&) = delete;
    WindowSystemStart& operator=(const WindowSystemStart&) = delete;

private:
    QtMessageHandler previous_;
};

} // namespace forms
