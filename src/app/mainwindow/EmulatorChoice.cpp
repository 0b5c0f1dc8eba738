// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindow/EmulatorChoice.h"

#include "core/files/PathNames.h"
#include "core/launch/CartridgeType.h"
#include "core/launch/EmulatorLookup.h"
#include "core/launch/EmulatorOptions.h"
#include "core/launch/KnownEmulators.h"
#include "core/launch/ProgramLookup.h"
#include "forms/platform/SystemText.h"
#include "forms/run/EmulatorDialog.h"
#include "forms/run/EmulatorSetupDialog.h"
#include "forms/run/ProgramStarter.h"
#include "forms/run/TrustBox.h"
#include "forms/toolkit/ErrorBox.h"
#include "forms/toolkit/HandlerGuard.h"
#include "forms/toolkit/KeptContextMenu.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QDir>
#include <QEvent>
#include <QPointer>
#include <QStringList>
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

// The program, with its kind where it is not the original's.
QString programAndKind(const core::EmulatorSetup& setup)
{
    if (setup.kind == core::EmulatorKind::Original)
        return menuPath(setup.program);
    return QStringLiteral("%1 (%2)").arg(menuPath(setup.program),
                                         forms::emulatorKindText(setup.kind));
}

} // namespace

// What the lookup found, and the command line of its kind: the choice's where the lookup took
// the choice, the original's for a program found by its name.
struct EmulatorChoice::Found
{
    core::EmulatorLookup lookup;
    std::optional<core::EmulatorSetup> choice; // the game's own emulator, else the one for all
    bool forGame = false;

    core::EmulatorSetup setup() const
    {
        if (lookup.source == core::EmulatorSource::Chosen && choice &&
            choice->program == lookup.program)
            return *choice;
        return {lookup.program, core::EmulatorKind::Original, {}};
    }
};

EmulatorChoice::EmulatorChoice(QWidget* playButton, QWidget* romList, std::string userFolder,
                               UserStoreFailure& stores)
    : QObject(playButton), playButton_(playButton), romList_(romList), stores_(stores),
      chosen_(userFolder), trusted_(userFolder), programShown_(new QAction(playButton)),
      usePath_(new QAction(playButton)), gameProgramShown_(new QAction(romList))
{
    auto* choose = new QAction(tr("Emulator…"), playButton);
    connect(choose, &QAction::triggered, this,
            [this] { forms::runHandler([this] { chooseProgram(); }); });
    // Shown, with the program's path, only while it would change what Play runs.
    usePath_->setObjectName(QStringLiteral("usePathProgram"));
    usePath_->setVisible(false);
    connect(usePath_, &QAction::triggered, this,
            [this] { forms::runHandler([this] { usePathProgram(); }); });
    auto* separator = new QAction(playButton);
    separator->setSeparator(true);
    // Only say what Play would run: written each time the menu opens.
    programShown_->setEnabled(false);
    gameProgramShown_->setEnabled(false);
    forms::KeptContextMenu::of(playButton);
    playButton->addActions({separator, choose, usePath_, programShown_});
    playButton->installEventFilter(this);
    // A right-click lands on the list's viewport.
    romList->installEventFilter(this);
    if (auto* scrolled = qobject_cast<QAbstractScrollArea*>(romList))
        scrolled->viewport()->installEventFilter(this);
}

void EmulatorChoice::setGameSteps(GameSteps steps)
{
    game_ = std::move(steps);
    romList_->addAction(gameProgramShown_);
}

EmulatorChoice::~EmulatorChoice()
{
    // Another try for a save that failed before; the player has been told of it already.
    if (choiceLoaded_) {
        try {
            chosen_.save();
            if (loaded_)
                trusted_.save();
        } catch (const std::exception& error) {
            std::cerr << "Quorvelin5200: the emulator settings could not be kept: " << error.what()
                      << std::endl;
        }
    }
}

void EmulatorChoice::loadChoice()
{
    if (choiceLoaded_)
        return;
    chosen_.load();
    choiceLoaded_ = true;
}

void EmulatorChoice::loadStores()
{
    loadChoice();
    if (loaded_)
        return;
    trusted_.load();
    loaded_ = true;
}

void EmulatorChoice::saveStores()
{
    // Each on its own: one that fails keeps its changes for the next save, the other is written.
    stores_.save([this] { chosen_.save(); }, UserStoreFailure::Tell::Now);
    stores_.save([this] { trusted_.save(); }, UserStoreFailure::Tell::Now);
}

EmulatorChoice::Found EmulatorChoice::lookUp()
{
    loadStores();
    Found found;
    if (game_.own)
        found.choice = game_.own();
    found.forGame = found.choice.has_value();
    if (!found.forGame)
        found.choice = chosen_.setup();
    const std::optional<std::string> program =
        found.choice ? std::optional<std::string>(found.choice->program) : std::nullopt;
    core::EmulatorCandidates candidates = core::findEmulatorCandidates(
        core::kEmulatorProgram, core::currentDirectory(), program, core::searchPathOfProcess(),
        core::programExtensionsOfProcess(), [this](const std::string& path) {
            return trusted_.isTrusted(path, digests_.sha256(path));
        });
    candidates.chosenForGame = found.forGame;
    if (candidates.folderProgram && !candidates.folderProgramTrusted)
        candidates.folderProgramPassedOver = trusted_.isPassedOver(
            *candidates.folderProgram, digests_.sha256(*candidates.folderProgram));
    found.lookup = core::lookUpEmulator(candidates);
    return found;
}

std::optional<std::string> EmulatorChoice::programNow()
{
    const Found found = lookUp();
    if (found.lookup.outcome == Outcome::NotFound)
        return std::nullopt;
    return found.lookup.program;
}

core::EmulatorKind EmulatorChoice::kindNow()
{
    // With nothing chosen, whatever Play finds takes the launcher's own options: the trusted
    // programs are read at the first Play, tooltip or menu, not here.
    loadChoice();
    if (!(game_.own && game_.own()) && !chosen_.setup())
        return core::EmulatorKind::Original;
    return lookUp().setup().kind;
}

std::optional<core::EmulatorSetup> EmulatorChoice::chosenForAll()
{
    loadChoice();
    return chosen_.setup();
}

namespace {

// The command of setup's kind; the ROM's size is read only for a kind that is told the type.
core::EmulatorCommand commandOf(const core::LaunchRequest& request,
                                const core::EmulatorSetup& setup, core::CartridgeFacts cartridge)
{
    if (core::kindOptions(setup.kind).cartridgeType && !request.romPath.empty())
        cartridge.size = core::romImageSize(request.romPath);
    return core::buildEmulatorCommand(request, setup, cartridge);
}

} // namespace

core::EmulatorCommand EmulatorChoice::commandNow(const core::LaunchRequest& request,
                                                 const core::CartridgeFacts& cartridge)
{
    return commandOf(request, lookUp().setup(), cartridge);
}

void EmulatorChoice::play(const core::LaunchRequest& request, const core::CartridgeFacts& cartridge)
{
    Found found = lookUp();
    if (found.lookup.outcome == Outcome::AskFirst && !askAboutFolderProgram(found.lookup))
        return;
    core::EmulatorSetup setup = found.setup();
    for (;;) {
        // Refused here, before anything starts, when the options do not fit the kind.
        const core::EmulatorCommand command = commandOf(request, setup, cartridge);
        try {
            const int run = ++runs_;
            forms::startEmulator(command, found.lookup, playButton_->window(), setup.kind,
                                 endOfRun(run));
            emit emulatorStarted({run, request.romPath, setup.kind, found.lookup.program});
            return;
        } catch (const forms::EmulatorNotStarted& error) {
            const auto another = offerAnother(QString::fromUtf8(error.what()),
                                              found.lookup.outcome == Outcome::NotFound);
            if (!another)
                return;
            setup = *another;
        }
        // The new choice, at once, for this Play: nothing else is looked up or asked about.
        found.lookup = {core::isStartableProgram(setup.program) ? Outcome::Run
                                                                : Outcome::ChosenMissing,
                        setup.program,
                        core::EmulatorSource::Chosen,
                        {}};
    }
}

forms::RunEndHandler EmulatorChoice::endOfRun(int id)
{
    // The emulator may end after the window has gone.
    return [self = QPointer<EmulatorChoice>(this), id](const forms::EmulatorFailure& ending,
                                                       forms::EmulatorFailureWindow* window) {
        if (self)
            emit self->emulatorEnded(id, ending, window);
    };
}

std::optional<core::EmulatorSetup> EmulatorChoice::offerAnother(const QString& error, bool notFound)
{
    // Nothing chosen and no 5200 anywhere: an emulator the player has installed is offered by
    // name.
    std::optional<core::EmulatorSetup> known;
    if (notFound)
        known = core::findKnownEmulator(core::currentDirectory(), core::searchPathOfProcess(),
                                        core::programExtensionsOfProcess());
    QStringList offers{tr("&Choose emulator…")};
    if (known)
        offers << tr("&Use %1 (%2)")
                      .arg(forms::emulatorKindText(known->kind), menuPath(known->program));
    const int answer = forms::showErrorBoxOffering(error, offers);
    if (answer == 0)
        return askForProgram();
    if (answer == 1 && known) {
        // For every game: it is what the launcher found, not a choice for one of them.
        chosen_.choose(known);
        saveStores();
        emit choiceChanged();
        return known;
    }
    return std::nullopt;
}

bool EmulatorChoice::askAboutFolderProgram(core::EmulatorLookup& lookup)
{
    // The contents that the player is asked about are the ones trusted.
    const std::string digest = digests_.sha256(lookup.program);
    switch (forms::askToTrust(lookup.program, lookup.alternative,
                              trusted_.wasTrusted(lookup.program))) {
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
        // Kept as "Run it" is: the next Play with these contents runs the other one unasked.
        if (!digest.empty()) {
            trusted_.passOver(lookup.program, digest);
            saveStores();
        }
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

void EmulatorChoice::keep(const core::EmulatorSetup& setup)
{
    // While a game with options of its own is selected, the choice is that game's.
    if (game_.keep && game_.keep(setup)) {
        emit choiceChanged();
        return;
    }
    chosen_.choose(setup);
    saveStores();
    emit choiceChanged();
}

std::optional<core::EmulatorSetup> EmulatorChoice::askForProgram()
{
    const Found found = lookUp();
    const std::optional<core::EmulatorSetup>& current = found.choice;
    const auto program = forms::chooseEmulatorProgram(
        playButton_->window(),
        current ? std::optional<std::string>(current->program) : std::nullopt);
    if (!program)
        return std::nullopt;
    // The same program keeps its kind and arguments; another is told by its name.
    core::EmulatorSetup proposed{*program, core::kindOfProgram(*program), {}};
    if (current && current->program == *program)
        proposed = *current;
    const auto setup = forms::askEmulatorSetup(playButton_->window(), proposed);
    if (setup)
        keep(*setup);
    return setup;
}

void EmulatorChoice::chooseProgram()
{
    askForProgram();
}

std::optional<std::string> EmulatorChoice::pathProgramInstead(const Found& found) const
{
    if (!found.choice)
        return std::nullopt;
    auto onPath =
        core::findProgramOutside(core::kEmulatorProgram, core::currentDirectory(),
                                 core::searchPathOfProcess(), core::programExtensionsOfProcess());
    // That very program with the launcher's own options: nothing to go back to.
    if (onPath && found.choice->program == *onPath &&
        found.choice->kind == core::EmulatorKind::Original)
        return std::nullopt;
    return onPath;
}

void EmulatorChoice::usePathProgram()
{
    const Found found = lookUp();
    const auto onPath = pathProgramInstead(found);
    if (!onPath)
        return;
    // A game with options of its own keeps its choice to itself, as Emulator… does: that very
    // program, since forgetting the game's would give it the choice for every game.
    if (game_.keep && game_.keep(core::EmulatorSetup{*onPath, core::EmulatorKind::Original, {}})) {
        emit choiceChanged();
        return;
    }
    chosen_.choose(std::nullopt);
    saveStores();
    emit choiceChanged();
}

QString EmulatorChoice::runsText(const Found& found) const
{
    const core::EmulatorLookup& lookup = found.lookup;
    switch (lookup.outcome) {
    case Outcome::Run:
        return tr("Play runs %1").arg(programAndKind(found.setup()));
    case Outcome::AskFirst:
        return tr("Play asks before it runs %1").arg(menuPath(lookup.program));
    case Outcome::ChosenMissing:
        return tr("The emulator chosen is missing: %1").arg(menuPath(lookup.program));
    case Outcome::NotFound:
        break;
    }
    return tr("No emulator found");
}

void EmulatorChoice::showProgramNow()
{
    const Found found = lookUp();
    programShown_->setText(runsText(found));
    const auto onPath = pathProgramInstead(found);
    usePath_->setVisible(onPath.has_value());
    if (onPath)
        usePath_->setText(tr("Use 5200 from PATH (%1)").arg(menuPath(*onPath)));
}

void EmulatorChoice::showGameProgram()
{
    const Found found = lookUp();
    gameProgramShown_->setText(found.forGame
                                   ? tr("This game plays on %1").arg(programAndKind(*found.choice))
                                   : runsText(found));
}

bool EmulatorChoice::eventFilter(QObject* watched, QEvent* event)
{
    // Before the menu opens.
    if (event->type() == QEvent::ContextMenu) {
        if (watched == playButton_)
            forms::runHandler([this] { showProgramNow(); });
        else
            forms::runHandler([this] { showGameProgram(); });
    }
    return QObject::eventFilter(watched, event);
}
