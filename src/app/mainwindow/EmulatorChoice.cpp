// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindow/EmulatorChoice.h"

#include "core/files/PathNames.h"
#include "core/launch/EmulatorCommand.h"
#include "core/launch/EmulatorLookup.h"
#include "core/launch/ProgramLookup.h"
#include "forms/platform/SystemText.h"
#include "forms/run/EmulatorDialog.h"
#include "forms/run/ProgramStarter.h"
#include "forms/run/TrustBox.h"
#include "forms/toolkit/ErrorBox.h"
#include "forms/toolkit/HandlerGuard.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QWidget>

#include <iostream>

namespace {

using Outcome = core::EmulatorLookup::Outcome;

// A path as a menu entry shows it: "&" is a letter there, not a shortcut.
QString menuPath(const std::string& path)
{
    return QDir::toNativeSeparators(forms::fromSystemText(path))
        .replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

EmulatorChoice::EmulatorChoice(QWidget* playButton, std::string userFolder,
                               UserStoreFailure& stores)
    : QObject(playButton), playButton_(playButton), stores_(stores), chosen_(userFolder),
      trusted_(userFolder), programShown_(new QAction(playButton))
{
    auto* choose = new QAction(tr("Emulator…"), playButton);
    connect(choose, &QAction::triggered, this,
            [this] { forms::runHandler([this] { chooseProgram(); }); });
    auto* separator = new QAction(playButton);
    separator->setSeparator(true);
    // Only says what Play would run: written each time the menu opens.
    programShown_->setEnabled(false);
    playButton->setContextMenuPolicy(Qt::ActionsContextMenu);
    playButton->addActions({separator, choose, programShown_});
    playButton->installEventFilter(this);
}

EmulatorChoice::~EmulatorChoice()
{
    // Another try for a save that failed before; the player has been told of it already.
    if (loaded_) {
        try {
            chosen_.save();
            trusted_.save();
        } catch (const std::exception& error) {
            std::cerr << "Quorvelin5200: the emulator settings could not be kept: " << error.what()
                      << std::endl;
        }
    }
}

void EmulatorChoice::loadStores()
{
    if (loaded_)
        return;
    chosen_.load();
    trusted_.load();
    loaded_ = true;
}

void EmulatorChoice::saveStores()
{
    // Each on its own: one that fails keeps its changes for the next save, the other is written.
    stores_.save([this] { chosen_.save(); }, UserStoreFailure::Tell::Now);
    stores_.save([this] { trusted_.save(); }, UserStoreFailure::Tell::Now);
}

core::EmulatorLookup EmulatorChoice::lookUp()
{
    loadStores();
    return core::lookUpEmulator(core::findEmulatorCandidates(
        core::kEmulatorProgram, core::currentDirectory(), chosen_.program(),
        core::searchPathOfProcess(), core::programExtensionsOfProcess(),
        [this](const std::string& program) {
            return trusted_.isTrusted(program, digests_.sha256(program));
        }));
}

std::optional<std::string> EmulatorChoice::programNow()
{
    const core::EmulatorLookup lookup = lookUp();
    if (lookup.outcome == Outcome::NotFound)
        return std::nullopt;
    return lookup.program;
}

void EmulatorChoice::play(const core::EmulatorCommand& command)
{
    core::EmulatorLookup lookup = lookUp();
    if (lookup.outcome == Outcome::AskFirst && !askAboutFolderProgram(lookup))
        return;
    for (;;) {
        try {
            forms::startEmulator(command, lookup, playButton_->window());
            return;
        } catch (const forms::EmulatorNotStarted& error) {
            if (!forms::showErrorBoxOffering(QString::fromUtf8(error.what()),
                                             tr("&Choose emulator…")) ||
                !askForProgram())
                return;
        }
        // The new choice, at once, for this Play.
        const std::string program = chosen_.program().value_or(std::string());
        lookup = {core::isStartableProgram(program) ? Outcome::Run : Outcome::ChosenMissing,
                  program,
                  core::EmulatorSource::Chosen,
                  {}};
    }
}

bool EmulatorChoice::askAboutFolderProgram(core::EmulatorLookup& lookup)
{
    // The contents that the player is asked about are the ones trusted.
    const std::string digest = digests_.sha256(lookup.program);
    switch (forms::askToTrust(lookup.program, lookup.alternative)) {
    case forms::TrustAnswer::RunIt:
        // A file that cannot be read whole has no digest to keep: it runs this once.
        if (!digest.empty()) {
            trusted_.trust(lookup.program, digest);
            saveStores();
        }
        lookup.outcome = Outcome::Run;
        lookup.alternative.reset();
        return true;
    case forms::TrustAnswer::UseOther: {
        const std::string other = lookup.alternative.value_or(std::string());
        const bool isChosen = chosen_.program() == other;
        lookup = {Outcome::Run,
                  other,
                  isChosen ? core::EmulatorSource::Chosen : core::EmulatorSource::SearchPath,
                  {}};
        return true;
    }
    case forms::TrustAnswer::Cancel:
        break;
    }
    return false;
}

bool EmulatorChoice::askForProgram()
{
    loadStores();
    const auto program = forms::chooseEmulatorProgram(playButton_->window(), chosen_.program());
    if (!program)
        return false;
    chosen_.choose(program);
    saveStores();
    return true;
}

void EmulatorChoice::chooseProgram()
{
    askForProgram();
}

void EmulatorChoice::showProgramNow()
{
    const core::EmulatorLookup lookup = lookUp();
    switch (lookup.outcome) {
    case Outcome::Run:
        programShown_->setText(tr("Play runs %1").arg(menuPath(lookup.program)));
        break;
    case Outcome::AskFirst:
        programShown_->setText(tr("Play asks before it runs %1").arg(menuPath(lookup.program)));
        break;
    case Outcome::ChosenMissing:
        programShown_->setText(
            tr("The emulator chosen is missing: %1").arg(menuPath(lookup.program)));
        break;
    case Outcome::NotFound:
        programShown_->setText(tr("No emulator found"));
        break;
    }
}

bool EmulatorChoice::eventFilter(QObject* watched, QEvent* event)
{
    // Before the menu is made from the button's actions.
    if (watched == playButton_ && event->type() == QEvent::ContextMenu)
        forms::runHandler([this] { showProgramNow(); });
    return QObject::eventFilter(watched, event);
}
