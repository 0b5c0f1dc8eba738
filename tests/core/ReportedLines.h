// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/user/UserFile.h"

#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// Catches what per-user files report, in place of standard error, while the object lives.
class ReportedLines
{
public:
    ReportedLines()
        : previous_(
              core::setUserFileReporter([this](const std::string& line) { lines.push_back(line); }))
    {}
    ~ReportedLines() { core::setUserFileReporter(std::move(previous_)); }
    ReportedLines(const ReportedLines&) = delete;
    ReportedLines& operator=(const ReportedLines&) = delete;

    std::vector<std::string> lines;

private:
    core::UserFileReporter previous_;
};

} // namespace testsupport
