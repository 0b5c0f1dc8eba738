// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/ModalWatcher.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace forms {
class TFileListBox;
}

namespace testsupport {

// The names the list shows, in order.
QStringList listedNames(const forms::TFileListBox* list);

// Double-clicks the listed entry `name`; fails the test when it is not listed.
void doubleClickEntry(forms::TFileListBox* list, const QString& name);

using LanguageSteps = std::function<void(forms::TFileListBox* list)>;
using CreatorSteps = std::function<void()>;

// Opens the Languages window with the main window's Language button and runs `steps` on it,
// and `creatorSteps` on the creator if the steps open it. A window the steps leave open is
// closed afterwards; message boxes are dismissed and recorded by the returned watcher.
std::unique_ptr<ModalWatcher> showLanguages(const LanguageSteps& steps,
                                            const CreatorSteps& creatorSteps = {});

} // namespace testsupport
