// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindow/KnownGamesShown.h"

#include "forms/known/CartridgeIdentifier.h"
#include "forms/known/SoftwareListReader.h"
#include "forms/platform/SystemText.h"
#include "forms/toolkit/AfterFirstPaint.h"
#include "forms/toolkit/ErrorBox.h"
#include "forms/toolkit/HandlerGuard.h"
#include "forms/toolkit/KeptContextMenu.h"
#include "forms/toolkit/TFileListBox.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

// Gives the titles of known cartridges to the ROM list by having an identifier read the listed
// folder in the background of the window's own steps. A new listing, the first paint, a changed
// emulator or a newly named software list all lead to identifyShownFolder, and the identifier's
// signals carry the results straight to the list. Until painted_ is set, requests are only noted,
// and the first paint makes up for them. shownFolder_ and shownPlaces_ record what was last asked,
// so that later calls can tell whether anything changed.
KnownGamesShown::KnownGamesShown(QWidget* window, forms::TFileListBox* list, std::string userFolder,
                                 std::function<std::optional<std::string>()> mameProgram,
                                 forms::ImageSourceMaker source, ListPlaces places)
    : QObject(window), window_(window), list_(list), mameProgram_(std::move(mameProgram)),
      places_(std::move(places)),
      identifier_(new forms::CartridgeIdentifier(userFolder, std::move(source), this)),
      named_(userFolder)
{
    forms::KeptContextMenu::of(list);
    auto* separator = new QAction(list);
    separator->setSeparator(true);
    list->addAction(separator);
    // Never enabled: this entry is a message, shown when the identifier reports no list and hidden
    // once one is used.
    noTitles_ = new QAction(tr("No titles: install MAME's software lists (mame-data)"), list);
    noTitles_->setEnabled(false);
    noTitles_->setVisible(false);
    list->addAction(noTitles_);
    chooseList_ = new QAction(tr("Software list…"), list);
    connect(chooseList_, &QAction::triggered, this,
            [this] { forms::runHandler([this] { chooseList(); }); });
    list->addAction(chooseList_);

    connect(identifier_, &forms::CartridgeIdentifier::identified, list,
            &forms::TFileListBox::setKnownCartridges);
    connect(identifier_, &forms::CartridgeIdentifier::finished, list,
            &forms::TFileListBox::setKnownCartridges);
    connect(identifier_, &forms::CartridgeIdentifier::listMissing, this,
            [this] { noTitles_->setVisible(true); });
    connect(identifier_, &forms::CartridgeIdentifier::listUsed, this,
            [this] { noTitles_->setVisible(false); });
    connect(list, &forms::TFileListBox::namesListed, this, &KnownGamesShown::folderListed);
    // Reading images competes with the first frame for the disk: it waits for it.
    forms::afterFirstPaint(window, [this] {
        // Set before the call, so that later listings are identified even if this one fails.
        painted_ = true;
        forms::runHandler([this] { identifyShownFolder(); });
    });
}

KnownGamesShown::~KnownGamesShown() = default;

void KnownGamesShown::folderListed()
{
    // Reading the same folder again keeps the titles while it is identified anew; the first
    // listing has none to clear.
    if (shownFolder_ && *shownFolder_ != list_->directory()) {
        // What was known is of the folder left.
        identifier_->cancel();
        list_->setKnownCartridges({});
    }
    // Noted even before the first paint, so that a folder change in that time is still noticed.
    shownFolder_ = list_->directory();
    if (painted_)
        identifyShownFolder();
}

void KnownGamesShown::emulatorChanged()
{
    // Only a MAME of another folder can bring another list; the same places, the same result.
    loadNamed();
    // Before the first paint nothing is lost by skipping: the paint's own call asks for the places
    // afresh.
    if (painted_ && places_(mameProgram_(), named_.path()) != shownPlaces_)
        identifyShownFolder();
}

void KnownGamesShown::loadNamed()
{
    if (namedLoaded_)
        return;
    named_.load();
    // Set after load() returns, so a load that throws is tried again at the next call.
    namedLoaded_ = true;
}

void KnownGamesShown::identifyShownFolder()
{
    loadNamed();
    shownFolder_ = list_->directory();
    shownPlaces_ = places_(mameProgram_(), named_.path());
    identifier_->identify({list_->directory(), list_->ownNames(), shownPlaces_});
}

void KnownGamesShown::chooseList()
{
    loadNamed();
    QFileDialog dialog(window_, tr("Software list"));
    dialog.setObjectName(QStringLiteral("chooseSoftwareList"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilters({tr("MAME software lists (*.xml)"), tr("All files (*)")});
    // Starts at the list already named, with its file selected, or else in the home folder.
    if (named_.path()) {
        const QFileInfo file(forms::fromSystemText(*named_.path()));
        dialog.setDirectory(file.absolutePath());
        dialog.selectFile(file.fileName());
    } else {
        dialog.setDirectory(QDir::homePath());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    nameList(forms::toSystemText(QDir::toNativeSeparators(dialog.selectedFiles().constFirst())));
}

bool KnownGamesShown::nameList(const std::string& path)
{
    loadNamed();
    const QString shown = forms::fromSystemText(path);
    // The file is read before it is named: one that is refused leaves the earlier choice in place.
    const forms::SoftwareListRead read = forms::readSoftwareList(shown);
    if (!read.isList) {
        forms::showErrorBox(tr("%1 cannot be used as the list of known cartridges: %2")
                                .arg(QDir::toNativeSeparators(shown), read.refusal));
        return false;
    }
    named_.name(path);
    if (std::optional<core::PreparedWrite> write = named_.prepareWrite())
        writer_.post(write->path, [write = std::move(*write)] { write(); });
    // The new path is already in named_, so identifying does not wait for the posted write. Before
    // the first paint, the paint's call picks it up.
    if (painted_)
        identifyShownFolder();
    return true;
}
