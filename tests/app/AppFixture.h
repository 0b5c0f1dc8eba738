// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/records/Switches.h"
#include "support/TempDir.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

namespace testsupport {

struct SwitchBoxName
{
    core::Switch id;
    const char* name;
};

// The main window's check box of each switch, named as its layout names it.
inline constexpr SwitchBoxName kSwitchBoxes[] = {
    {core::Switch::Pengo, "checkHabilitarPengo"},
    {core::Switch::Recalibrate, "checkRecalibrarJoystick"},
    {core::Switch::BountBob, "checkBountBob"},
    {core::Switch::NoSound, "checkDesabilitarSom"},
    {core::Switch::Limit, "checkLimitarVelocidade"},
    {core::Switch::NoStick, "checkDesabilitarJoystick"},
    {core::Switch::Modex, "checkModex"},
    {core::Switch::Debug, "checkDebug"},
};
static_assert(core::listsEverySwitch(kSwitchBoxes));

// A fresh current directory for each test, and the program's windows created and shown in it
// the way start-up does. Windows left at the end of a test are destroyed without closing.

class AppFixture
{
public:
    AppFixture();
    ~AppFixture();

    TempDir& dir() { return *dir_; }
    // The per-user folder of this case (XDG_CONFIG_HOME/quorvelin5200), fresh for each.
    std::string userFolder() const;
    void start();
    // Closes the main window the way its close box does; false when the close was refused.
    bool close();
    // Closes the main window and returns the texts its error boxes showed, followed by
    // "<closed>" when it closed (or "<refused, yet hidden>" when it refused and hid anyway).
    QStringList closeReporting();
    // Trusts the emulator program in the ROM folder as "Run it" does, with its contents now, in
    // the per-user store: for the next run, or this one when no Play or menu has read it yet.
    void trustFolderEmulator();
    // The settings file's bytes as they are on disk now.
    std::string settingsBytes() const;
    // Closes, destroys and starts again, as a second run in the same directory.
    void restart();
    void stop();

    template <typename T> static T* control(QWidget* window, const char* name);

    // The texts of the main window's three number edits: Mouse, Frame, Top.
    static QStringList numberTexts();
    // Clicks Play and returns the arguments the fake emulator logged in logPath. With boxes, the
    // texts of the boxes shown in the moment after, and no arguments when it did not start.
    static QStringList playAndReadArguments(const QString& logPath, QStringList* boxes = nullptr);

private:
    std::unique_ptr<TempDir> config_;
    QByteArray previousConfig_;
    QByteArray previousLocalAppData_; // Windows: the per-user folder's variable there
    std::unique_ptr<TempDir> dir_;
    std::unique_ptr<CurrentDirectory> cwd_;
    bool running_ = false;
};

template <typename T> T* AppFixture::control(QWidget* window, const char* name)
{
    T* widget = window->findChild<T*>(name);
    if (!widget)
        qFatal("no control %s", name);
    return widget;
}

} // namespace testsupport
