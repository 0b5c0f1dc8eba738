#pragma once

#include <exception>
#include <utility>

namespace forms {

// Reports a failure that ended a handler in the error box.
void reportHandlerFailure(const char* message);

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

} // namespace forms
