// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/run/TrustBox.h"

#include "forms/platform/SystemText.h"
#include "forms/toolkit/ApplicationTitle.h"
#include "forms/toolkit/PlainToolTip.h"
#include "forms/toolkit/TransientWindow.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

namespace forms {
namespace {

QString shownPath(const std::string& path)
{
    return QDir::toNativeSeparators(fromSystemText(path));
}

} // namespace

TrustAnswer askToTrust(const std::string& program, const std::optional<std::string>& other,
                       bool changed)
{
    const QFileInfo file(fromSystemText(program));
    // Each text whole, where the translation tools find it.
    const QString says =
        changed ? QCoreApplication::translate(
                      "forms::TrustBox",
                      "This ROM folder's own emulator program has changed since you trusted "
                      "it:\n%1\n%2 bytes, modified %3\n\nRun it only if you know why it changed.")
                : QCoreApplication::translate(
                      "forms::TrustBox",
                      "This ROM folder holds an emulator program of its own:\n%1\n%2 bytes, "
                      "modified %3\n\nRun it only if you know where it came from.");
    const QString text =
        says.arg(shownPath(program), QLocale().toString(file.size()),
                 file.lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    QMessageBox box(QMessageBox::Warning, applicationTitle(), text, QMessageBox::NoButton);
    box.setObjectName(QStringLiteral("trustProgram"));
    box.setWindowModality(Qt::ApplicationModal);
    QPushButton* runIt = box.addButton(QCoreApplication::translate("forms::TrustBox", "&Run it"),
                                       QMessageBox::AcceptRole);
    runIt->setObjectName(QStringLiteral("runIt"));
    QPushButton* useOther = nullptr;
    if (other) {
        // A long path is cut in its middle: the verb before it and the file's name at its end
        // stay readable; the whole path is the button's tooltip.
        const QString path = shownPath(*other);
        constexpr int kShownCharacters = 40;
        const QFontMetrics metrics(box.font());
        const QString shown = metrics.elidedText(path, Qt::ElideMiddle,
                                                 metrics.averageCharWidth() * kShownCharacters);
        // A '&' in the path is a letter, not a shortcut.
        useOther =
            box.addButton(QCoreApplication::translate("forms::TrustBox", "&Use %1")
                              .arg(QString(shown).replace(QLatin1Char('&'), QStringLiteral("&&"))),
                          QMessageBox::ActionRole);
        useOther->setObjectName(QStringLiteral("useOther"));
        useOther->setToolTip(plainToolTip(path));
    }
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    // Running a program is never what a stray Return does.
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    makeTransientForOpener(&box);
    box.exec();
    if (box.clickedButton() == runIt)
        return TrustAnswer::RunIt;
    if (useOther && box.clickedButton() == useOther)
        return TrustAnswer::UseOther;
    return TrustAnswer::Cancel;
}

} // namespace forms
