// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string>

namespace testsupport {

// Sends the process's standard error to a temporary file for the lifetime of the object.
class StderrCapture
{
public:
    StderrCapture();
    ~StderrCapture();
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    // What was written so far.
    QString text() const;

private:
    int saved_ = -1;
    std::string path_;
};

} // namespace testsupport
