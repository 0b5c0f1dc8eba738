// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ChildProcess.h"

#include <memory>
#include <string>

namespace bench {

// A virtual X display (Xvfb) of its own, on a display number the server picks itself; ended by
// its pid when this object goes.
class DisplayServer
{
public:
    DisplayServer();
    const std::string& name() const { return name_; }

private:
    std::unique_ptr<ChildProcess> server_;
    std::string name_;
};

} // namespace bench
