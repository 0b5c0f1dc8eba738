// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/files/IoError.h"

#include <exception>
#include <utility>

namespace forms {

// Reports a failure that ended a handler in the error box.
void reportHandlerFailure(const char* message);

// Reports a file failure that ended a close handler in an error box that also offers to close
// without saving. True when the user chose that.
bool reportCloseFailure(const char* message);

// Runs a handler so that an exception never crosses Qt's event loop: it ends the handler, is
// shown in the error box, and the program carries on. Returns false when the handler failed.
template <typename Handler> bool runHandler(Handler&& handler)
{
    try {
        std::forward<Handler>(handler)();
        return true;
    } catch (const std::exception& error) {
        reportHandlerFailure(error.what());
    } catch (...) {
        reportHandlerFailure("Unexpected error");
    }
    return false;
}

// Runs a window's close handler as runHandler does, and returns true when the window may close:
// the handler succeeded, or it failed for a file reason and the user chose to close without
// saving, so that a file that can never be written does not trap the user in the window.
template <typename Handler> bool runCloseHandler(Handler&& handler)
{
    try {
        std::forward<Handler>(handler)();
        return true;
    } catch (const core::IoError& error) {
        return reportCloseFailure(error.what());
    } catch (const std::exception& error) {
        reportHandlerFailure(error.what());
    } catch (...) {
        reportHandlerFailure("Unexpected error");
    }
    return false;
}

} // namespace forms
