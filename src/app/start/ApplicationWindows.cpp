// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start/ApplicationWindows.h"

#include "app/start/ProgramIcon.h"
#include "app/windows/UAddLanguage.h"
#include "app/windows/ULanguageCreator.h"
#include "app/windows/UPrincipal.h"
#include "app/windows/USobre.h"
#include "core/user/RecentFolders.h"
#include "forms/platform/UserFolder.h"
#include "forms/toolkit/ButtonKeys.h"
#include "forms/toolkit/StylePixmaps.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>

void createApplicationWindows()
{
    createMainWindow(core::readRecentFolders(forms::userFolder()));
    createOtherWindows();
}

void createMainWindow(std::vector<std::string> recentFolders)
{
    useProgramIcon();
    forms::installButtonKeys();
    forms::preloadStylePixmaps();
    formPrincipal = new TformPrincipal(std::move(recentFolders));
}

void createOtherWindows()
{
    // Together, in their order: each of them may open or refresh the next.
    if (AboutBox)
        return;
    AboutBox = new TAboutBox;
    formLanguage = new TformLanguage;
    formAddNewLanguage = new TformAddNewLanguage;
}

void showMainWindow()
{
    formPrincipal->show();
}

void destroyApplicationWindows()
{
    delete formAddNewLanguage;
    delete formLanguage;
    delete AboutBox;
    delete formPrincipal;
    formAddNewLanguage = nullptr;
    formLanguage = nullptr;
    AboutBox = nullptr;
    formPrincipal = nullptr;
}
