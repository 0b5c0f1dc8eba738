// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

// Saves one of the stores kept per user (what is written beside the recent folders, never the
// folder's own settings file). A save that fails is told once per run, in the error box while
// the window is up and on standard error always, naming the file; later failures are quiet, as
// the same cause would be told again and again. Nothing is lost: the store keeps what it holds
// and its next save tries again. Returns false when the save failed.
bool saveUserStore(const std::string& path, const std::function<void()>& save);

// For the session's end, where nobody may be there to answer a box: standard error only.
void tellUserStoreFailuresOnStandardErrorOnly();
