// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own start-up (windows created, settings loaded, language applied, list filled),
// ending at the main window's first paint. Given "switch FOLDER", it then opens FOLDER from the
// window as Ctrl+O does and ends at the paint that shows it.
#include "FirstPaint.h"
#include "app/start/ApplicationWindows.h"
#include "app/windows/UPrincipal.h"
#include "core/user/RecentFolders.h"
#include "forms/platform/UserFolder.h"
#include "forms/toolkit/FormFont.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <cstring>
#include <string>

namespace {

// After the first paint, opens the folder; the paint after that ends the program.
class SwitchOnFirstPaint : public QObject
{
public:
    explicit SwitchOnFirstPaint(std::string folder) : folder_(std::move(folder)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !switching_) {
            switching_ = true;
            QTimer::singleShot(0, qApp, [this] {
                formPrincipal->openRomFolder(folder_);
                formPrincipal->installEventFilter(&quit_);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::string folder_;
    bool switching_ = false;
    QuitOnFirstPaint quit_;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    forms::installFontFallbacks();
    createMainWindow(core::readRecentFolders(forms::userFolder()));
    QuitOnFirstPaint quit;
    SwitchOnFirstPaint switchFolder(argc == 3 && std::strcmp(argv[1], "switch") == 0 ? argv[2]
                                                                                     : "");
    formPrincipal->installEventFilter(argc == 3 ? static_cast<QObject*>(&switchFolder) : &quit);
    formPrincipal->show();
    const int result = application.exec();
    destroyApplicationWindows();
    return result;
}
