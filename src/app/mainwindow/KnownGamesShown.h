// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/files/BackgroundWriter.h"
#include "core/known/SoftwareListPlaces.h"
#include "core/user/NamedSoftwareList.h"
#include "forms/known/ImageSource.h"

#include <QObject>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QWidget;

namespace forms {
class CartridgeIdentifier;
class TFileListBox;
} // namespace forms

// Which games of the open folder are known cartridges, handed to the ROM list: once the window
// has painted (never before), each folder the list shows has its own images identified in the
// background (forms::CartridgeIdentifier), the list given what is known as it comes and whole
// at the end; a folder left is cancelled at once and its list emptied. The ROM list's menu says
// how to get titles where no list of known cartridges is found, and "Software list…" names one
// (kept per user). mameProgram: the MAME program Play would run, if any; its own lists come
// first.
class KnownGamesShown : public QObject
{
    Q_OBJECT
public:
    // Where the list is looked for, from the MAME program and the file the player named.
    using ListPlaces = std::function<std::vector<std::string>(const std::optional<std::string>&,
                                                              const std::optional<std::string>&)>;

    KnownGamesShown(QWidget* window, forms::TFileListBox* list, std::string userFolder,
                    std::function<std::optional<std::string>()> mameProgram,
                    forms::ImageSourceMaker source = forms::fileImageSource,
                    ListPlaces places = core::softwareListPlaces);
    ~KnownGamesShown() override;

    // "Software list…": a file chosen in a dialog, then nameList.
    void chooseList();
    // The list the player names from now on; a file that is no readable software list is
    // refused with the error box, which says why (false).
    bool nameList(const std::string& path);
    forms::CartridgeIdentifier& identifier() { return *identifier_; }
    // Another emulator was chosen: a MAME's own list may come first now.
    void emulatorChanged();

private:
    void folderListed();
    void identifyShownFolder();
    void loadNamed();

    QWidget* window_;
    forms::TFileListBox* list_;
    std::function<std::optional<std::string>()> mameProgram_;
    ListPlaces places_;
    forms::CartridgeIdentifier* identifier_;
    core::NamedSoftwareList named_;
    bool namedLoaded_ = false;
    core::BackgroundWriter writer_;
    QAction* noTitles_;
    QAction* chooseList_;
    bool painted_ = false;
    std::optional<std::string> shownFolder_;
    std::vector<std::string> shownPlaces_; // where the shown folder's list was looked for
};
