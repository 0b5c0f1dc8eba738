// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/run/EndingReport.h"

#include "core/launch/ProgramEnding.h"

#include <iostream>

namespace forms {

void reportEndingOnStandardError(const std::string& romPath, const core::ProgramEnding& ending)
{
    const std::string line = core::endingReportLine(ending, romPath);
    if (!line.empty())
        std::cerr << line << std::endl;
}

void tellEnding(const std::string& romPath, const core::ProgramEnding& ending,
                const std::string& errorTail, const EndingHandler& onEnding)
{
    reportEndingOnStandardError(romPath, ending);
    if (onEnding)
        onEnding(EmulatorFailure{romPath, ending, errorTail});
}

} // namespace forms
