// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start/StartRefusal.h"

#include "app/start/ProgramIcon.h"
#include "core/start/CommandLine.h"
#include "core/start/WindowSystem.h"
#include "forms/platform/SystemText.h"
#include "forms/platform/Translations.h"
#include "forms/platform/WindowSystemStart.h"
#include "forms/toolkit/ErrorBox.h"

#include <QApplication>
#include <QDir>

#include <cstdlib>
#include <optional>

// Tells in a box what a start that opens no main window has to say: why its argument was refused,
// or the text it was asked for. Both entry points go through inApplication, which makes a
// short-lived QApplication, so they must run before main makes its own. The refusal text is put
// together inside that application, after the translations are installed, since it is translated
// at the moment it is built.
QString startRefusalText(const core::AppliedCommandLine& refused)
{
    const auto tr = [](const char* text) {
        return QCoreApplication::translate("StartRefusal", text);
    };
    const QString path = QDir::toNativeSeparators(forms::fromSystemText(refused.refusedPath));
    if (refused.refusedKind == core::PathKind::OtherFile)
        return tr("%1 cannot be opened: it is neither a ROM image (*.bin, *.a52) nor a folder.")
            .arg(path);
    if (refused.refusedKind == core::PathKind::Missing)
        return tr("%1 cannot be opened: there is no such file or folder.").arg(path);
    return tr("The program was started with an argument it does not take: %1")
        .arg(forms::fromSystemText(refused.fault));
}

namespace {

// Runs show in an application of its own, made for it; a window system that cannot be opened
// ends the run with failureStatus.
template <typename Show> void inApplication(char* program, int failureStatus, Show show)
{
    // QApplication keeps references to the count and the array, so both are declared before it and
    // outlive it.
    int qtArgc = 1;
    char* qtArgv[] = {program, nullptr};
    std::optional<forms::WindowSystemStart> windowSystemStart(std::in_place, "Quorvelin5200",
                                                              failureStatus);
    QApplication application(qtArgc, qtArgv);
    windowSystemStart.reset();
    useProgramIcon();
    forms::installTranslations(forms::userLocaleLanguage(), &application);
    show();
}

} // namespace

int refuseStart(char* program, const core::AppliedCommandLine& refused, bool seen)
{
    if (seen)
        return core::kUsageExitStatus;
#if !defined(_WIN32) && !defined(__APPLE__)
    // Checked before Qt starts: without a display no box can appear, and the exit status is the
    // same either way.
    if (core::lacksDisplay(std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"),
                           std::getenv("WAYLAND_DISPLAY")))
        return core::kUsageExitStatus;
#endif
    inApplication(program, core::kUsageExitStatus,
                  [&refused] { forms::showErrorBox(startRefusalText(refused)); });
    return core::kUsageExitStatus;
}

int showStartAnswer(char* program, const std::string& text)
{
    // Its columns line up in a fixed font only.
    inApplication(program, 1, [&text] {
        // Escaping keeps angle brackets in the text from being read as markup; trimming drops
        // blank lines at either end.
        forms::showMessage(
            QStringLiteral("<pre>%1</pre>")
                .arg(QString::fromUtf8(text.data(), int(text.size())).trimmed().toHtmlEscaped()));
    });
    return 0;
}
