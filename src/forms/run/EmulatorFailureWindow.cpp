// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/run/EmulatorFailureWindow.h"

#include "core/files/PathNames.h"
#include "core/launch/EndingMeaning.h"
#include "core/launch/ProgramEnding.h"
#include "forms/platform/ProgramOutputText.h"
#include "forms/platform/SystemText.h"
#include "forms/run/EmulatorFailure.h"
#include "forms/run/FailureWindowPlace.h"
#include "forms/run/OutputTailView.h"
#include "forms/toolkit/ScreenFit.h"
#include "forms/toolkit/WindowFrames.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>

#include <vector>

namespace forms {
namespace {

QLabel* plainLabel(const QString& text, const char* name)
{
    auto* label = new QLabel(text);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

OutputTailView* errorOutputView(const std::string& tail)
{
    QString text = fromProgramOutput(tail);
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    auto* view = new OutputTailView(text);
    view->setObjectName(QStringLiteral("errorOutput"));
    return view;
}

// As large as its contents ask, as far as the screen allows; placed by failureWindowPlace.
void sizeAndPlace(QWidget* window, const QWidget* mainWindow, const std::vector<QRect>& openFrames)
{
    const QScreen* screen = mainWindow->screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QRect mainFrame = mainWindow->frameGeometry();
    // The new window has no frame yet: it gets one like the main window's.
    const QSize frame = mainFrame.size() - mainWindow->geometry().size();
    // Not adjustSize(), which caps a window at two thirds of the screen.
    window->resize(window->sizeHint().boundedTo(available.size() - frame));
    const int step = titleBarHeight(window, mainWindow->geometry().top() - mainFrame.top());
    window->move(
        failureWindowPlace(mainFrame, available, window->size() + frame, openFrames, step));
}

} // namespace

EmulatorFailureWindow::EmulatorFailureWindow(const EmulatorFailure& failure, QWidget* owner)
    : QDialog(owner, kResizableWindowFlags)
{
    setObjectName(QStringLiteral("emulatorFailure"));
    // Named for its ROM, so that a taskbar tells the windows of two failures apart.
    setWindowTitle(titleText(failure));
    setWindowModality(Qt::NonModal);
    setAttribute(Qt::WA_DeleteOnClose);
    // Owned by the main window, so it goes when the program ends, without keeping the program
    // from ending when the main window closes.
    setAttribute(Qt::WA_QuitOnClose, false);

    auto* icon = new QLabel;
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()
                        ->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this)
                        .pixmap(iconSize, iconSize));
    auto* texts = new QVBoxLayout;
    texts->addWidget(plainLabel(messageText(failure), "message"));
    // A paragraph, wrapped: the window's width is the emulator's lines', not this sentence's.
    const QString meaning = meaningText(core::endingMeaning(failure.kind, failure.ending));
    if (!meaning.isEmpty()) {
        QLabel* told = plainLabel(meaning, "meaning");
        told->setWordWrap(true);
        texts->addWidget(told);
    }
    if (!failure.errorTail.empty()) {
        QLabel* caption = plainLabel(tr("Its last messages:"), "errorOutputCaption");
        OutputTailView* output = errorOutputView(failure.errorTail);
        // The caption names the view for a screen reader too.
        caption->setBuddy(output);
        texts->addWidget(caption);
        texts->addWidget(output);
    }
    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addLayout(texts, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);
}

void EmulatorFailureWindow::showEvent(QShowEvent* event)
{
    // A window of its own that the main window can go in front of: not a dialog, and not
    // transient for the main window, which window managers keep above it. Qt makes a child
    // window transient for its parent as it creates the native window, which happens here, not
    // before: a window created before it is placed takes its place as that of its inside, not
    // of its frame.
    if (QWindow* handle = windowHandle())
        handle->setTransientParent(nullptr);
    QDialog::showEvent(event);
}

QString EmulatorFailureWindow::messageText(const EmulatorFailure& failure)
{
    using Way = core::ProgramEnding::Way;
    const core::ProgramEnding& how = failure.ending;
    const QString code = QString::fromStdString(core::codeText(how));
    // The signal's name comes from the system, in its language; an exception's from core's table.
    const QString name = QString::fromLocal8Bit(how.name.c_str());
    QString ending;
    switch (how.way) {
    case Way::Exited:
        ending = tr("The emulator ended with status %1.").arg(code);
        break;
    case Way::Signalled:
        ending = tr("The emulator was ended by signal %1 (%2).").arg(code, name);
        break;
    case Way::Crashed:
        ending = name.isEmpty()
                     ? tr("The emulator crashed with exception %1.").arg(code)
                     : tr("The emulator crashed with exception %1 (%2).").arg(code, name);
        break;
    }
    const QString rom =
        failure.romPath.empty()
            ? tr("No ROM was selected.")
            : tr("ROM: %1").arg(fromSystemText(core::splitPath(failure.romPath).name));
    return ending + QLatin1Char('\n') + rom;
}

QString EmulatorFailureWindow::titleText(const EmulatorFailure& failure)
{
    if (failure.romPath.empty())
        return tr("Emulator ended");
    return tr("%1 — emulator ended").arg(fromSystemText(core::splitPath(failure.romPath).name));
}

QString EmulatorFailureWindow::meaningText(core::EndingMeaning meaning)
{
    using Meaning = core::EndingMeaning;
    switch (meaning) {
    case Meaning::None:
        break;
    case Meaning::MameFailedValidity:
        return tr("MAME found a fault in its own drivers and played nothing.");
    case Meaning::MameMissingFiles:
#ifdef _WIN32
        return tr("MAME is missing files it needs: the Atari 5200 BIOS, co19156.u8, which MAME "
                  "does not come with. Put it in a folder named a5200 (or in a5200.zip) under "
                  "one of MAME's ROM folders: the roms folder beside mame.exe unless its "
                  "rompath says otherwise.");
#else
        return tr("MAME is missing files it needs: the Atari 5200 BIOS, co19156.u8, which MAME "
                  "does not come with. Put it in a folder named a5200 (or in a5200.zip) under "
                  "one of MAME's ROM folders: $HOME/.mame/roms unless its rompath says "
                  "otherwise.");
#endif
    case Meaning::MameFatalError:
        return tr("MAME stopped on a fatal error.");
    case Meaning::MameDevice:
        return tr("MAME could not load the cartridge: the file cannot be opened, or it is no "
                  "cartridge image MAME takes.");
    case Meaning::MameNoSuchSystem:
        return tr("This MAME does not know the Atari 5200 (its system a5200).");
    case Meaning::MameInvalidConfig:
        return tr("MAME refused an option, on its command line or in its mame.ini.");
    }
    return {};
}

EmulatorFailureWindow* showEmulatorFailure(QWidget* owner, const EmulatorFailure& failure)
{
    // The ones still open, oldest first, before the new one is one of them.
    std::vector<QRect> openFrames;
    for (const QWidget* open :
         owner->findChildren<EmulatorFailureWindow*>(Qt::FindDirectChildrenOnly)) {
        if (open->isVisible())
            openFrames.push_back(open->frameGeometry());
    }
    auto* window = new EmulatorFailureWindow(failure, owner);
    sizeAndPlace(window, owner->window(), openFrames);
    window->show();
    return window;
}

} // namespace forms
