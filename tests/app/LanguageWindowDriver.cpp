// SPDX-License-Identifier: GPL-3.0-or-later
#include "LanguageWindowDriver.h"

#include "AppFixture.h"
#include "app/windows/UAddLanguage.h"
#include "app/windows/ULanguageCreator.h"
#include "app/windows/UPrincipal.h"
#include "forms/toolkit/TFileListBox.h"

#include <QPushButton>
#include <QTest>

#include <set>

namespace testsupport {

QStringList listedNames(const forms::TFileListBox* list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->model()->index(i, 0).data().toString();
    return names;
}

void doubleClickEntry(forms::TFileListBox* list, const QString& name)
{
    const int row = int(listedNames(list).indexOf(name));
    QVERIFY2(row >= 0, qPrintable(name + " is not listed"));
    const QRect rect = list->visualRect(list->model()->index(row, 0));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

std::unique_ptr<ModalWatcher> showLanguages(const LanguageSteps& steps,
                                            const CreatorSteps& creatorSteps)
{
    auto busy = std::make_shared<std::set<QWidget*>>();
    auto watcher = std::make_unique<ModalWatcher>([=](QWidget* modal) {
        if (modal != formLanguage && modal != formAddNewLanguage) {
            dismiss(modal);
            return;
        }
        // Still being driven further up the stack.
        if (busy->count(modal))
            return;
        busy->insert(modal);
        if (modal == formLanguage && steps)
            steps(formLanguage->languageList());
        if (modal == formAddNewLanguage && creatorSteps)
            creatorSteps();
        busy->erase(modal);
        if (modal->isVisible())
            modal->close();
    });
    QTest::mouseClick(AppFixture::control<QPushButton>(formPrincipal, "botaoIdioma"),
                      Qt::LeftButton);
    return watcher;
}

} // namespace testsupport
