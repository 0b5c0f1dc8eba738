// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FileOutcome.h"

#include <csignal>

#include <sys/resource.h>

namespace testsupport {

// Lowers a resource limit of this process for the lifetime of the object. Assert nothing while
// it is in force: the test framework's own files are limited too. A file-size limit also ignores
// SIGXFSZ, so that a write beyond it fails with EFBIG instead of ending the process — the way a
// full disk fails it.
class ResourceLimit
{
public:
    ResourceLimit(int resource, rlim_t soft) : resource_(resource)
    {
        ::getrlimit(resource_, &previous_);
        if (resource_ == RLIMIT_FSIZE)
            previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = previous_;
        lowered.rlim_cur = soft;
        ::setrlimit(resource_, &lowered);
    }
    ~ResourceLimit()
    {
        ::setrlimit(resource_, &previous_);
        if (resource_ == RLIMIT_FSIZE)
            std::signal(SIGXFSZ, previousHandler_);
    }
    ResourceLimit(const ResourceLimit&) = delete;
    ResourceLimit& operator=(const ResourceLimit&) = delete;

private:
    int resource_;
    rlimit previous_{};
    void (*previousHandler_)(int) = SIG_DFL;
};

} // namespace testsupport
