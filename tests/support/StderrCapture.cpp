// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/StderrCapture.h"

#include "support/TempDir.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace testsupport {

StderrCapture::StderrCapture()
{
    char name[] = "/tmp/stderr-XXXXXX";
    const int fd = ::mkstemp(name);
    if (fd < 0)
        qFatal("cannot make a file for standard error");
    path_ = name;
    std::fflush(stderr);
    saved_ = ::dup(2);
    ::dup2(fd, 2);
    ::close(fd);
}

StderrCapture::~StderrCapture()
{
    std::fflush(stderr);
    ::dup2(saved_, 2);
    ::close(saved_);
    ::unlink(path_.c_str());
}

QString StderrCapture::text() const
{
    return QString::fromStdString(readFile(path_));
}

} // namespace testsupport
