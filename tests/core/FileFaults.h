#pragma once

#include "core/IoError.h"

#include <csignal>
#include <string>
#include <utility>

#include <sys/resource.h>

namespace testsupport {

// What an operation threw: code 0 when it threw no IoError.
struct IoOutcome
{
    int code = 0;
    std::string text;
};

template <class Operation> IoOutcome ioOutcomeOf(Operation&& operation)
{
    try {
        std::forward<Operation>(operation)();
    } catch (const core::IoError& error) {
        return {error.code(), error.what()};
    }
    return {};
}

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
