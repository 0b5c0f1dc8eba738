// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/files/IoError.h"

#include <string>
#include <utility>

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

} // namespace testsupport
