// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindow/FolderSwitch.h"

#include "core/files/PathNames.h"
#include "core/start/CommandLine.h"
#include "core/start/PathKind.h"
#include "core/start/StartFolder.h"
#include "core/user/RecentFolders.h"
#include "forms/platform/SystemText.h"
#include "forms/toolkit/HandlerGuard.h"
#include "forms/toolkit/TFileListBox.h"

#include <QAction>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QMenu>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include <filesystem>
#include <iostream>
#include <system_error>

namespace {

// What a drop opens: a dropped folder, or a dropped ROM image; empty for anything else.
std::string droppedPath(const QMimeData* data)
{
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile())
            continue;
        const std::string path = forms::toSystemText(QDir::toNativeSeparators(url.toLocalFile()));
        if (core::folderToOpen(path))
            return path;
    }
    return std::string();
}

// Told apart by what they are, not how they are written ("roms/" and "roms", a link to it).
bool sameFolder(const std::string& a, const std::string& b)
{
    std::error_code error;
    return std::filesystem::equivalent(std::filesystem::u8path(a), std::filesystem::u8path(b),
                                       error);
}

} // namespace

FolderSwitch::FolderSwitch(QWidget* window, forms::TFileListBox* list, std::string userFolder,
                           std::vector<std::string> recentFolders, WindowSteps steps)
    : QObject(window), window_(window), list_(list), userFolder_(std::move(userFolder)),
      recent_(std::move(recentFolders)), steps_(std::move(steps)), caption_(window->windowTitle())
{
    addActions();
    window_->setAcceptDrops(true);
    window_->installEventFilter(this);
}

FolderSwitch::~FolderSwitch()
{
    // A window that was never shown still remembers its folder.
    writeRecentFolders();
}

void FolderSwitch::addActions()
{
    auto* choose = new QAction(tr("Choose ROM folder…"), window_);
    choose->setShortcut(QKeySequence::Open);
    connect(choose, &QAction::triggered, this, &FolderSwitch::chooseRomFolder);
    // On the window, so Ctrl+O works whichever control has the focus.
    window_->addAction(choose);
    recentMenu_ = new QMenu(tr("Recent ROM folders"), window_);
    list_->addAction(choose);
    list_->addAction(recentMenu_->menuAction());
    list_->setEmptyText(
        tr("No ROM images in this folder.\nPress Ctrl+O or right-click to choose a ROM folder."));

    auto* refresh = new QAction(window_);
    refresh->setShortcut(QKeySequence::Refresh);
    refresh->setShortcutContext(Qt::WindowShortcut);
    connect(refresh, &QAction::triggered, this,
            [this] { forms::runHandler([this] { list_->rereadKeepingSelection(); }); });
    window_->addAction(refresh);
}

void FolderSwitch::chooseRomFolder()
{
    const QString title = tr("Choose ROM folder…").remove(QChar(0x2026));
    const QString folder = QFileDialog::getExistingDirectory(
        window_, title, forms::fromSystemText(core::currentDirectory()));
    if (!folder.isEmpty())
        openRomFolder(forms::toSystemText(QDir::toNativeSeparators(folder)));
}

bool FolderSwitch::openRomFolder(const std::string& folder)
{
    // Leaving a folder is closing in it: its settings are saved the way a close saves them.
    if (!steps_.closeInFolder())
        return false;
    const auto refused = core::enterStartDirectory(folder);
    // Started again in the old folder when the new one cannot be entered, so that what is on
    // screen is what a close there saves.
    steps_.startInFolder();
    if (refused) {
        showCurrentFolder();
        forms::reportHandlerFailure((folder + ": " + *refused).c_str());
        return false;
    }
    rememberCurrentFolder();
    return true;
}

void FolderSwitch::openPath(const std::string& path)
{
    const core::PathKind kind = core::classifyPath(path);
    if (kind != core::PathKind::Folder && kind != core::PathKind::RomImage)
        return;
    const std::string folder = *core::folderToOpen(path);
    // The open folder is not closed and started again only to select one of its ROMs.
    if (!sameFolder(folder, core::currentDirectory()) && !openRomFolder(folder))
        return;
    if (kind == core::PathKind::RomImage)
        selectRom(core::splitPath(path).name);
}

void FolderSwitch::openRequested(const std::string& started, const std::string& path)
{
    if (!path.empty())
        openPath(path);
    else if (core::isRomFolder(started) && !sameFolder(started, core::currentDirectory()))
        openRomFolder(started);
}

void FolderSwitch::selectRom(const std::string& name)
{
    list_->selectName(name);
    list_->setFocus(Qt::OtherFocusReason);
}

void FolderSwitch::rememberCurrentFolder()
{
    if (!userFolder_.empty()) {
        const std::string folder = core::currentDirectory();
        recent_ = core::withFolderFirst(std::move(recent_), folder);
        unwritten_.push_back(folder);
        if (painted_)
            writeRecentFolders();
    }
    showCurrentFolder();
}

void FolderSwitch::writeRecentFolders()
{
    if (unwritten_.empty())
        return;
    const std::vector<std::string> folders = std::move(unwritten_);
    unwritten_.clear();
    try {
        // Onto what the file holds now, which another launcher may have changed meanwhile.
        core::rememberFolders(userFolder_, folders);
    } catch (const std::exception& error) {
        // Only a convenience for the next start: the folder works all the same.
        std::cerr << "Quorvelin5200: the ROM folder could not be remembered: " << error.what()
                  << std::endl;
    }
}

void FolderSwitch::showCurrentFolder()
{
    const std::string folder = core::currentDirectory();
    // The caption comes first: it is how people (and window lists) know the window.
    window_->setWindowTitle(caption_ + QStringLiteral(" \u2014 ") +
                            QDir::toNativeSeparators(forms::fromSystemText(folder)));
    // Not clear(): the action that opened this folder is still being triggered.
    for (QAction* action : recentMenu_->actions()) {
        recentMenu_->removeAction(action);
        action->deleteLater();
    }
    for (const std::string& recent : core::existingFolders(recent_)) {
        if (recent == folder)
            continue;
        const QString name = QDir::toNativeSeparators(forms::fromSystemText(recent));
        // "&" in a folder's name is a letter, not a shortcut.
        QAction* action = recentMenu_->addAction(QString(name).replace('&', QStringLiteral("&&")));
        connect(action, &QAction::triggered, this, [this, recent] { openRomFolder(recent); });
    }
    recentMenu_->menuAction()->setEnabled(!recentMenu_->isEmpty());
}

bool FolderSwitch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != window_)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Paint:
        if (!painted_) {
            painted_ = true;
            // After this paint has reached the screen.
            QMetaObject::invokeMethod(
                this, [this] { writeRecentFolders(); }, Qt::QueuedConnection);
        }
        break;
    case QEvent::Hide:
        writeRecentFolders();
        break;
    case QEvent::DragEnter: {
        auto* enter = static_cast<QDragEnterEvent*>(event);
        if (!droppedPath(enter->mimeData()).empty())
            enter->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const std::string path = droppedPath(drop->mimeData());
        if (path.empty())
            return true;
        drop->acceptProposedAction();
        // Opened once the drop is over: the save may ask the user, and the dragging program
        // should not wait for that.
        QMetaObject::invokeMethod(
            this, [this, path] { openPath(path); }, Qt::QueuedConnection);
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
