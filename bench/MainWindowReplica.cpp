// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window's widgets cost with nothing of the program: the window built from the
// program's own form (the same geometry, texts and font, the forms' list and radio group), given
// the font's stand-in and the style's frame image as the program gives them, and shown as the
// program shows it. No settings, language, stores or hand-over; its buttons do nothing. It runs
// until it is ended, or with --until-first-paint (for a profile) until its first paint.
#include "FirstPaint.h"
#include "forms/toolkit/FormFont.h"
#include "forms/toolkit/StylePixmaps.h"
#include "forms/toolkit/WindowFrames.h"
#include "ui_UPrincipal.h"

#include <QApplication>
#include <QWidget>

#include <cstring>

namespace {

// The form connects its buttons to these by name.
class ReplicaWindow : public QWidget
{
    Q_OBJECT
public:
    ReplicaWindow() : QWidget(nullptr, forms::kResizableWindowFlags) { ui_.setupUi(this); }

public slots:
    void botaoJogarClick() {}
    void botaoSobreClick() {}
    void botaoFecharClick() {}
    void botaoIdiomaClick() {}

private:
    Ui::TformPrincipal ui_;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    forms::installFontFallbacks();
    forms::preloadStylePixmaps();
    ReplicaWindow window;
    window.move(321, 169);
    QuitOnFirstPaint quit;
    if (argc == 2 && std::strcmp(argv[1], "--until-first-paint") == 0)
        window.installEventFilter(&quit);
    window.show();
    return application.exec();
}

#include "MainWindowReplica.moc"
