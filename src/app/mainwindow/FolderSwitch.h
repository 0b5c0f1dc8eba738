// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class QMenu;
class QWidget;

namespace forms {
class TFileListBox;
}

// Opening another ROM folder from the main window: Ctrl+O and the ROM list's menu, a folder (or a
// ROM image's folder) dropped on the window, the recent folders, and F5 to read the folder again;
// the open folder shown in the window's title. Leaving a folder is closing in it and entering one
// is starting there: both are the window's own steps, which this class calls.
class FolderSwitch : public QObject
{
    Q_OBJECT
public:
    struct WindowSteps
    {
        std::function<bool()> closeInFolder; // false keeps the old folder open
        std::function<void()> startInFolder; // in the current directory, as a fresh start
    };

    // recentFolders: the remembered folders as the per-user file held them at start.
    FolderSwitch(QWidget* window, forms::TFileListBox* list, std::string userFolder,
                 std::vector<std::string> recentFolders, WindowSteps steps);
    ~FolderSwitch() override;

    void chooseRomFolder();
    // Closes the open folder the way a close does, then starts in folder without a restart; a
    // save the user keeps the window open for, or an invalid number, leaves the old folder open
    // (false).
    bool openRomFolder(const std::string& folder);
    // A folder opened as above, or a ROM image's folder opened with the ROM selected and the list
    // focused, so that Return plays it. Nothing for any other path.
    void openPath(const std::string& path);
    // What another start of the program asked for: the path it was given; else the folder it was
    // started in, when that is a ROM folder other than the open one. started: its working folder.
    void openRequested(const std::string& started, const std::string& path);
    // Selects the ROM of that name in the open folder and focuses the list.
    void selectRom(const std::string& name);
    // Makes the open folder the last one used. The per-user file is written once the window has
    // painted (or is hidden), so that a start never waits for the disk before it shows.
    void rememberCurrentFolder();
    // The open folder in the title, and the recent folders that still exist in the list's menu.
    void showCurrentFolder();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addActions();
    void writeRecentFolders();

    QWidget* window_;
    forms::TFileListBox* list_;
    std::string userFolder_;
    std::vector<std::string> recent_;
    WindowSteps steps_;
    QString caption_;
    QMenu* recentMenu_ = nullptr;
    bool painted_ = false;
    std::vector<std::string> unwritten_; // folders used, in order, not yet in the per-user file
};
