// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class QWidget;

namespace testsupport {

// Watches for modal windows while a test drives the program, so that no test blocks on one.
// Each modal window that appears is handed to the action (by default: press its default
// button, or close it); the message boxes' texts, titles and icons are recorded.
class ModalWatcher : public QObject
{
    Q_OBJECT
public:
    using Action = std::function<void(QWidget*)>;
    explicit ModalWatcher(Action action = {});

    QStringList texts;
    QStringList titles;
    QList<int> icons;
    QList<QWidget*> windows;

private:
    void poll();

    Action action_;
    QTimer timer_;
    QWidget* last_ = nullptr;
};

// Presses the default button of a message box, or closes any other modal window.
void dismiss(QWidget* modal);

// Answers the box that asks before a ROM folder's own program runs with "Run it", as a player
// who trusts it does; any other modal window as dismiss does.
void runFolderProgram(QWidget* modal);

// The fake emulator's record of its last start: its arguments in order.
QStringList fakeEmulatorArguments(const QString& logPath);
QList<QByteArray> readFakeEmulatorLog(const QString& logPath);

// The fake emulator's file name: "5200", or on Windows "5200.exe".
#ifdef _WIN32
inline constexpr char kFakeEmulatorName[] = "5200.exe";
#else
inline constexpr char kFakeEmulatorName[] = "5200";
#endif

// Copies the fake emulator into directory as kFakeEmulatorName and points it at logPath.
void installFakeEmulator(const QString& directory, const QString& logPath);
// The same under another file name (with ".exe" on Windows): a fake of another emulator.
void installFakeEmulator(const QString& directory, const QString& logPath, const QString& name);

} // namespace testsupport
