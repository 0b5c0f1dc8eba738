// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/user/ListLook.h"

#include <QObject>

#include <optional>
#include <string>

class QAction;

namespace forms {
class TFileListBox;
}

// "Show file names" in the ROM list's menu: known games listed by file name, as before titles
// were known, instead of by title. The choice is kept per user (core::ListLook).
class FileNamesShown : public QObject
{
    Q_OBJECT
public:
    FileNamesShown(forms::TFileListBox* list, const std::string& userFolder);

    // Writes the choice when it changed; throws IoError when the per-user folder takes no file.
    void save() { store_.save(); }
    // What save would write, for a writer of its own; nothing when nothing changed.
    std::optional<core::PreparedWrite> prepareWrite() const { return store_.prepareWrite(); }

signals:
    // The player ticked or cleared it.
    void changed();

private:
    void show(bool fileNames);

    forms::TFileListBox* list_;
    QAction* action_;
    core::ListLook store_;
};
