// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindow/GameOptionsShown.h"

#include "core/files/PathNames.h"
#include "core/launch/CartridgeType.h"
#include "forms/toolkit/HandlerGuard.h"
#include "forms/toolkit/KeptContextMenu.h"
#include "forms/toolkit/TFileListBox.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QItemSelectionModel>

// Moves the window's controls between the folder's options and one game's as the list's selection
// moves. shown_ says whose values the controls hold: while it names a game, the folder's wait in
// folderValues_; while it is empty, the controls hold the folder's and atSelection_ remembers them
// as they were at the last selection. Selection and model signals switch between the two states.
// The menu's entries change the store for the selected game, then refresh marks and entries and
// emit the signals. Whatever reads the controls for a game has to run before shown_ changes.
GameOptionsShown::GameOptionsShown(forms::TFileListBox* list, const std::string& userFolder,
                                   WindowSteps steps)
    : QObject(list), list_(list), store_(userFolder), hasStore_(!userFolder.empty()),
      steps_(std::move(steps)), folder_(list->directory())
{
    store_.load();
    auto* separator = new QAction(list);
    separator->setSeparator(true);
    keep_ = new QAction(tr("&Keep these options for this game"), list);
    forget_ = new QAction(tr("&Forget this game's options"), list);
    // Only a 16 KiB image can be either; emulators told the type cannot tell them apart.
    twoChips_ = new QAction(tr("16 KiB cartridge of t&wo chips"), list);
    twoChips_->setCheckable(true);
    list->addActions({separator, keep_, forget_, twoChips_});
    // The two chips entry says why it is greyed for a game the list of known cartridges names.
    forms::KeptContextMenu::of(list)->setToolTipsVisible(true);
    connect(list, &forms::TFileListBox::knownCartridgesChanged, this, [this] { updateActions(); });
    // triggered comes from the user's click alone; the setChecked calls in updateActions do not
    // emit it, so refreshing the tick never writes to the store.
    connect(twoChips_, &QAction::triggered, this,
            [this](bool checked) { forms::runHandler([this, checked] { setTwoChips(checked); }); });
    connect(keep_, &QAction::triggered, this,
            [this] { forms::runHandler([this] { keepForSelectedGame(); }); });
    connect(forget_, &QAction::triggered, this,
            [this] { forms::runHandler([this] { forgetShownGame(); }); });

    // Both models are taken once, here: a list given another model later would no longer reach
    // these handlers.
    connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { selectionMoved(); });
    connect(list->model(), &QAbstractItemModel::modelAboutToBeReset, this,
            [this] { listAboutToChange(); });
    connect(list->model(), &QAbstractItemModel::modelReset, this, [this] { listChanged(); });
    // The first baseline is whatever the controls hold now, so they must already show the folder's
    // options.
    atSelection_ = steps_.read();
    updateActions();
}

core::OptionValues GameOptionsShown::folderOptions() const
{
    return showsGame() ? folderValues_ : steps_.read();
}

void GameOptionsShown::showFolderOptions()
{
    // Clearing the selection leads to selectionMoved, which stores the game's values and puts the
    // folder's back.
    if (showsGame())
        list_->setItemIndex(-1);
}

void GameOptionsShown::takeShownGame()
{
    // The values go in under folder_ and shown_, so callers take them before changing either.
    if (showsGame())
        store_.keep(folder_, shown_, steps_.read());
}

std::optional<core::EmulatorSetup> GameOptionsShown::shownGameEmulator() const
{
    return showsGame() ? store_.emulatorOf(folder_, shown_) : std::nullopt;
}

bool GameOptionsShown::keepShownGameEmulator(const std::optional<core::EmulatorSetup>& setup)
{
    if (!showsGame())
        return false;
    store_.keepEmulator(folder_, shown_, setup);
    emit shownGameChanged();
    emit storeChanged();
    return true;
}

bool GameOptionsShown::selectedHasTwoChips() const
{
    const std::string game = selectedGame();
    return !game.empty() && store_.twoChips(folder_, game);
}

bool GameOptionsShown::showRefusedGame()
{
    // Selecting the row is enough: selectionMoved then puts that game's stored options on the
    // controls.
    const std::vector<std::string> refused = store_.refusedIn(folder_);
    return !refused.empty() && list_->selectName(refused.front());
}

void GameOptionsShown::save()
{
    store_.save();
}

std::vector<core::UnsavedGameNumber>
GameOptionsShown::saveKeepingRefused(const core::OptionValues& defaults)
{
    return store_.saveKeepingRefused(defaults);
}

std::optional<core::PreparedWrite>
GameOptionsShown::prepareKeepingRefused(const core::OptionValues& defaults)
{
    return store_.prepareKeepingRefused(defaults);
}

void GameOptionsShown::leaveFolder()
{
    // Neither stores the controls nor puts the folder's options back. From here folderOptions()
    // reads the controls, so a caller that needs the game's or the folder's values gets them
    // first.
    shown_.clear();
}

std::string GameOptionsShown::selectedGame() const
{
    const std::string path = list_->selectedPath();
    return path.empty() ? std::string() : core::splitPath(path).name;
}

void GameOptionsShown::selectionMoved()
{
    const std::string game = selectedGame();
    if (showsGame() && game == shown_)
        return;
    // Leaving a game shown: what the controls show now is that game's.
    takeShownGame();
    const bool wasShowingGame = showsGame();
    // Read while shown_ still names the old game. With 5 for the folder, 7 for game A and 9 for
    // game B, going from A to B stores 7 for A, gets 5 here and shows 9; a row without options
    // then brings 5 back.
    const core::OptionValues folder = folderOptions();
    const std::optional<core::OptionValues> own =
        game.empty() ? std::nullopt : store_.find(folder_, game);
    if (own) {
        folderValues_ = folder;
        shown_ = game;
        steps_.show(*own);
    } else {
        shown_.clear();
        // Between two rows without options of their own the controls already hold the folder's,
        // changes included.
        if (wasShowingGame)
            steps_.show(folder);
        atSelection_ = folder;
    }
    updateActions();
    emit shownGameChanged();
}

void GameOptionsShown::listAboutToChange()
{
    // Read again (F5): the selection goes, and the folder's options come back until a game
    // with options of its own is selected again.
    if (!showsGame())
        return;
    // folder_ and shown_ still name the old listing here; after the reset the values could go to
    // another folder's game.
    takeShownGame();
    shown_.clear();
    steps_.show(folderValues_);
}

void GameOptionsShown::listChanged()
{
    folder_ = list_->directory();
    shown_.clear();
    // Relies on listAboutToChange having put the folder's options back if a game was shown.
    atSelection_ = steps_.read();
    updateMarks();
    updateActions();
    emit shownGameChanged();
}

void GameOptionsShown::keepForSelectedGame()
{
    const std::string game = selectedGame();
    if (game.empty() || showsGame())
        return;
    store_.keep(folder_, game, steps_.read());
    // This step may be left unset, and calling an empty std::function throws; read and show are
    // required.
    if (steps_.emulator)
        store_.keepEmulator(folder_, game, steps_.emulator());
    // The changes made since this game was selected were made for it: the folder keeps what it
    // had, and the controls stay as they are.
    folderValues_ = atSelection_;
    shown_ = game;
    updateMarks();
    updateActions();
    emit shownGameChanged();
    emit storeChanged();
}

void GameOptionsShown::forgetShownGame()
{
    if (!showsGame())
        return;
    store_.forget(folder_, shown_);
    shown_.clear();
    steps_.show(folderValues_);
    // The row stays selected, so selectionMoved does not run to renew this baseline for a later
    // keep.
    atSelection_ = folderValues_;
    updateMarks();
    updateActions();
    emit shownGameChanged();
    emit storeChanged();
}

void GameOptionsShown::setTwoChips(bool twoChips)
{
    // The layout is the game's own: a game without options of its own gets them first.
    if (!showsGame())
        keepForSelectedGame();
    // Still no game shown when nothing was selected; updateActions then takes back the tick the
    // click made.
    if (showsGame())
        store_.keepTwoChips(folder_, shown_, twoChips);
    updateActions();
    emit storeChanged();
}

void GameOptionsShown::updateMarks()
{
    list_->setMarkedNames(store_.gamesIn(folder_),
                          tr("This game has options of its own: selecting it shows them."));
}

void GameOptionsShown::updateActions()
{
    const bool selected = !selectedGame().empty();
    keep_->setEnabled(hasStore_ && selected && !showsGame());
    forget_->setEnabled(hasStore_ && showsGame());
    const auto size =
        selected ? core::romImageSize(list_->selectedPath()) : std::optional<std::uintmax_t>();
    const core::KnownCartridge* known = selected ? list_->selectedKnownCartridge() : nullptr;
    // A known cartridge of the BountyBob layout goes on below, where !known hides the entry.
    if (known && known->layout != core::CartridgeLayout::BountyBob) {
        // The list's layout is what Play passes: shown, not chosen.
        const bool listedTwoChips = known->layout == core::CartridgeLayout::TwoChips;
        twoChips_->setVisible(size && core::hasTwoLayouts(*size));
        twoChips_->setEnabled(false);
        twoChips_->setChecked(listedTwoChips);
        twoChips_->setToolTip(
            listedTwoChips
                ? tr("The list of known cartridges says this cartridge is of two chips.")
                : tr("The list of known cartridges says this cartridge is of one chip."));
        return;
    }
    twoChips_->setVisible(!known && size && core::hasTwoLayouts(*size));
    twoChips_->setEnabled(hasStore_);
    twoChips_->setChecked(selectedHasTwoChips());
    // Clears the reason left by a game the list names.
    twoChips_->setToolTip(QString());
}
