// SPDX-License-Identifier: GPL-3.0-or-later
#include "UPrincipal.h"
#include "ui_UPrincipal.h"

#include "ApplicationWindows.h"
#include "UAddLanguage.h"
#include "ULanguageCreator.h"
#include "USobre.h"
#include "core/CommandLine.h"
#include "core/ShippedLanguages.h"
#include "core/StartFolder.h"
#include "core/files/PathNames.h"
#include "core/launch/EmulatorCommand.h"
#include "core/records/RecordReading.h"
#include "core/records/SettingsRecord.h"
#include "core/user/RecentFolders.h"
#include "forms/platform/AnsiText.h"
#include "forms/platform/ProgramDirectory.h"
#include "forms/platform/SystemText.h"
#include "forms/platform/Translations.h"
#include "forms/platform/UserFolder.h"
#include "forms/run/ProgramStarter.h"
#include "forms/toolkit/ApplicationTitle.h"
#include "forms/toolkit/GrowingLayout.h"
#include "forms/toolkit/HandlerGuard.h"
#include "forms/toolkit/LabelFit.h"
#include "forms/toolkit/ScreenFit.h"
#include "forms/toolkit/TFileListBox.h"
#include "forms/toolkit/WindowFrames.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QMimeData>
#include <QToolTip>
#include <QUrl>

#include <iostream>

TformPrincipal* formPrincipal = nullptr;

namespace {

struct SwitchBox
{
    core::Switch id;
    QCheckBox* Ui::TformPrincipal::*box;
};

// The check box of each switch.
constexpr SwitchBox kSwitchBoxes[] = {
    {core::Switch::Pengo, &Ui::TformPrincipal::checkHabilitarPengo},
    {core::Switch::Recalibrate, &Ui::TformPrincipal::checkRecalibrarJoystick},
    {core::Switch::BountBob, &Ui::TformPrincipal::checkBountBob},
    {core::Switch::NoSound, &Ui::TformPrincipal::checkDesabilitarSom},
    {core::Switch::Limit, &Ui::TformPrincipal::checkLimitarVelocidade},
    {core::Switch::NoStick, &Ui::TformPrincipal::checkDesabilitarJoystick},
    {core::Switch::Modex, &Ui::TformPrincipal::checkModex},
    {core::Switch::Debug, &Ui::TformPrincipal::checkDebug},
};
static_assert(core::listsEverySwitch(kSwitchBoxes));

struct NumberControls
{
    core::NumberField field;
    QLabel* Ui::TformPrincipal::*label;
    QLineEdit* Ui::TformPrincipal::*edit;
};

// The caption and the edit of each number.
constexpr NumberControls kNumberControls[] = {
    {core::NumberField::Mouse, &Ui::TformPrincipal::labelMouse, &Ui::TformPrincipal::editMouse},
    {core::NumberField::Frame, &Ui::TformPrincipal::labelFrame, &Ui::TformPrincipal::editFrame},
    {core::NumberField::Top, &Ui::TformPrincipal::labelTop, &Ui::TformPrincipal::editTop},
};
static_assert(kNumberControls[std::size_t(core::NumberField::Mouse)].field ==
                  core::NumberField::Mouse &&
              kNumberControls[std::size_t(core::NumberField::Frame)].field ==
                  core::NumberField::Frame &&
              kNumberControls[std::size_t(core::NumberField::Top)].field == core::NumberField::Top);

// A caption as it reads: "&&" shows one "&", a single "&" only marks the Alt-key letter.
QString captionWithoutAccelerator(const QString& caption)
{
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && ++i == caption.size())
            break;
        text += caption[i];
    }
    return text;
}

// The folder a drop opens: a dropped folder, or the folder of a dropped ROM image; empty for
// anything else.
std::string droppedFolder(const QMimeData* data)
{
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile())
            continue;
        const std::string path = forms::toSystemText(QDir::toNativeSeparators(url.toLocalFile()));
        if (const auto folder = core::folderToOpen(path))
            return *folder;
    }
    return std::string();
}

} // namespace

TformPrincipal::TformPrincipal(QWidget* parent)
    : QWidget(parent, forms::kResizableWindowFlags), ui(std::make_unique<Ui::TformPrincipal>()),
      userFolder(forms::userFolder())
{
    ui->setupUi(this);
    // Read from the stored layout before anything moves: a larger window gives its room to the
    // ROM list.
    forms::growWithWindow(ui->listaArquivos);
    caption = windowTitle();
    // X11 has no taskbar text of its own; the icon text is the nearest to it.
    setWindowIconText(forms::applicationTitle());
    move(321, 169);
    forms::keepOnScreen(this);
    resizeLabels();
    keepStoredCaptions();
    addCommandLineMenus();
    addRefreshKey();
    addFolderMenus();
    showCurrentFolder();
    forms::runHandler([this] { FormCreate(); });
}

TformPrincipal::~TformPrincipal() = default;

void TformPrincipal::FormCreate()
{
    // The device choices shown come from the language file, not from the stored layout.
    ui->radioControle->clearItems();
    loadSettings();
    loadStartupLanguage();
    applyLocaleLanguage();
}

void TformPrincipal::FormClose()
{
    saveSettings();
}

void TformPrincipal::loadSettings()
{
    // A folder that keeps no settings file of its own is decided now, before anything is written.
    const std::string folder = core::currentDirectory();
    settingsPlace =
        core::settingsPlace(core::inspectFolderSettings(folder, userFolder), folder, userFolder);
    core::loadSettings(settingsFile, settingsPlace, Config,
                       [this](const core::TConfigRecord& record) {
                           writeOptionValues(core::applyLoadedRecord(record, readOptionValues()));
                       });
}

void TformPrincipal::saveSettings()
{
    // Every text is converted before any file is touched: a bad number changes nothing.
    Config = recordToSave();
    if (settingsFile.isOpen())
        settingsFile.close();
    // The new record replaces the old file whole, or the old file stays as it was (where the
    // directory takes no new file, the file is rewritten in place instead).
    core::saveSettings(settingsPlace, Config);
}

core::TConfigRecord TformPrincipal::recordToSave()
{
    try {
        return core::recordForSave(Config, readOptionValues());
    } catch (const core::RefusedNumber& refused) {
        // The edit the message means is the one to correct: focused, its text selected.
        const NumberControls& controls = kNumberControls[std::size_t(refused.field())];
        QLineEdit* edit = ui.get()->*controls.edit;
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
        if (!refused.outOfRange())
            throw;
        const QString field = captionWithoutAccelerator((ui.get()->*controls.label)->text());
        throw std::runtime_error(tr("%1 must be a number from %2 to %3.")
                                     .arg(field)
                                     .arg(core::kSmallestNumber)
                                     .arg(core::kLargestNumber)
                                     .toStdString());
    }
}

bool TformPrincipal::saveForSessionEnd()
{
    try {
        FormClose();
        return true;
    } catch (const std::exception& error) {
        // Nobody may be there to answer a box: the session is ending.
        std::cerr << "Quorvelin5200: the settings could not be saved: " << error.what()
                  << std::endl;
    }
    return false;
}

bool TformPrincipal::closeForSessionEnd()
{
    // Closed already: saved, or closed without saving by the user's own choice.
    if (!isVisible())
        return true;
    const bool saved = saveForSessionEnd();
    hide();
    return saved;
}

void TformPrincipal::closeEvent(QCloseEvent* event)
{
    if (forms::runCloseHandler([this] { FormClose(); }))
        event->accept();
    else
        event->ignore();
}

core::SwitchStates TformPrincipal::readSwitches() const
{
    core::SwitchStates states{};
    for (const SwitchBox& entry : kSwitchBoxes)
        states[std::size_t(entry.id)] = (ui.get()->*entry.box)->isChecked();
    return states;
}

core::LaunchRequest TformPrincipal::readLaunchRequest() const
{
    core::LaunchRequest request;
    request.romPath = ui->listaArquivos->selectedPath();
    request.controlIndex = ui->radioControle->itemIndex();
    request.switches = readSwitches();
    // Typed text reaches the emulator in the locale's encoding, like a file name would.
    request.mouse = forms::toSystemText(ui->editMouse->text());
    request.frame = forms::toSystemText(ui->editFrame->text());
    request.top = forms::toSystemText(ui->editTop->text());
    return request;
}

void TformPrincipal::loadStartupLanguage()
{
    core::loadStartupLanguage(
        core::languageFilePath(Config), languageRecord,
        [this](const core::TLanguageRecord& language) { ApplyLanguage(language, Config.Control); });
}

void TformPrincipal::applyLocaleLanguage()
{
    // A saved choice wins, even one whose file is gone.
    if (!Config.LanguageFile.text().empty())
        return;
    const auto language = forms::userLocaleLanguage();
    if (!language)
        return;
    const auto path = core::shippedLanguage(forms::programDirectory(), language->languageFile);
    if (!path)
        return;
    // As if chosen in the Languages window: applied, then remembered for the next start (where
    // the path is too long to be, the next start picks the same again).
    const bool applied = core::loadStartupLanguage(
        *path, languageRecord,
        [this](const core::TLanguageRecord& record) { ApplyLanguage(record, Config.Control); });
    if (!applied)
        return;
    if (const auto stored = core::storableLanguagePath(*path))
        Config.LanguageFile.assign(*stored);
}

void TformPrincipal::ApplyLanguage(const core::TLanguageRecord& language,
                                   const core::ShortString<6>& keyword)
{
    using forms::fromAnsi;
    ui->radioControle->setTitle(fromAnsi(language.Control.text()));
    ui->radioControle->clearItems();
    for (const auto* choice : {&language.Keyboard, &language.AnalogicJoystick,
                               &language.DigitalJoystick, &language.Mouse})
        ui->radioControle->addItem(fromAnsi(choice->text()));
    // The saved keyword decides the choice; what was selected before is not carried over.
    ui->radioControle->setItemIndex(core::controlIndexOf(keyword.text()));

    ui->checkHabilitarPengo->setText(fromAnsi(language.EnablePengoControl.text()));
    ui->checkRecalibrarJoystick->setText(fromAnsi(language.RecalibrateJoystick.text()));
    ui->checkBountBob->setText(fromAnsi(language.RunBountBob.text()));
    ui->checkDesabilitarSom->setText(fromAnsi(language.DisableSound.text()));
    ui->checkLimitarVelocidade->setText(fromAnsi(language.LimitSpeed.text()));
    ui->checkDesabilitarJoystick->setText(fromAnsi(language.DisableJoystick.text()));
    ui->checkModex->setText(fromAnsi(language.Modex.text()));
    ui->checkDebug->setText(fromAnsi(language.Debug.text()));
    ui->labelMouse->setText(fromAnsi(language.Mouse.text()));
    ui->labelFrame->setText(fromAnsi(language.Frame.text()));
    ui->labelTop->setText(fromAnsi(language.Top.text()));
    ui->botaoJogar->setText(fromAnsi(language.Run.text()));
    ui->botaoSobre->setText(fromAnsi(language.About.text()));
    ui->botaoFechar->setText(fromAnsi(language.Close.text()));
    resizeLabels();
}

void TformPrincipal::resizeLabels()
{
    // The number labels grow to fit their text from a fixed left edge, whatever the language.
    forms::fitLabelsToText(this);
}

core::OptionValues TformPrincipal::readOptionValues() const
{
    core::OptionValues values;
    values.ticked = readSwitches();
    values.mouse = ui->editMouse->text().toStdString();
    values.frame = ui->editFrame->text().toStdString();
    values.top = ui->editTop->text().toStdString();
    values.controlIndex = ui->radioControle->itemIndex();
    return values;
}

void TformPrincipal::writeOptionValues(const core::OptionValues& values)
{
    for (const SwitchBox& entry : kSwitchBoxes)
        (ui.get()->*entry.box)->setChecked(values.ticked[std::size_t(entry.id)]);
    ui->editMouse->setText(QString::fromStdString(values.mouse));
    ui->editFrame->setText(QString::fromStdString(values.frame));
    ui->editTop->setText(QString::fromStdString(values.top));
}

void TformPrincipal::botaoJogarClick()
{
    forms::runHandler(
        [this] { forms::startEmulator(core::buildEmulatorCommand(readLaunchRequest()), this); });
}

void TformPrincipal::addCommandLineMenus()
{
    auto* copy = new QAction(tr("Copy command line"), this);
    connect(copy, &QAction::triggered, this, &TformPrincipal::copyCommandLine);
    for (QWidget* widget :
         {static_cast<QWidget*>(ui->botaoJogar), static_cast<QWidget*>(ui->listaArquivos)}) {
        widget->setContextMenuPolicy(Qt::ActionsContextMenu);
        widget->addAction(copy);
    }
    // Play's tooltip is worked out when it is asked for, so it shows what Play would run then.
    ui->botaoJogar->installEventFilter(this);
}

void TformPrincipal::addRefreshKey()
{
    auto* refresh = new QAction(this);
    refresh->setShortcut(QKeySequence::Refresh);
    refresh->setShortcutContext(Qt::WindowShortcut);
    connect(refresh, &QAction::triggered, this,
            [this] { forms::runHandler([this] { ui->listaArquivos->rereadKeepingSelection(); }); });
    addAction(refresh);
}

bool TformPrincipal::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->botaoJogar && event->type() == QEvent::ToolTip) {
        forms::runHandler([&] {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), commandLineText(),
                               ui->botaoJogar);
        });
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

QString TformPrincipal::commandLineText() const
{
    return forms::fromSystemText(
        forms::emulatorCommandLine(core::buildEmulatorCommand(readLaunchRequest())));
}

void TformPrincipal::copyCommandLine()
{
    forms::runHandler([this] { QGuiApplication::clipboard()->setText(commandLineText()); });
}

void TformPrincipal::botaoSobreClick()
{
    createOtherWindows();
    AboutBox->exec();
}

void TformPrincipal::botaoFecharClick()
{
    close();
}

void TformPrincipal::botaoIdiomaClick()
{
    createOtherWindows();
    formLanguage->exec();
}

void TformPrincipal::addFolderMenus()
{
    auto* choose = new QAction(tr("Choose ROM folder…"), this);
    choose->setShortcut(QKeySequence::Open);
    connect(choose, &QAction::triggered, this, &TformPrincipal::chooseRomFolder);
    // On the window, so Ctrl+O works whichever control has the focus.
    addAction(choose);
    recentMenu = new QMenu(tr("Recent ROM folders"), this);
    ui->listaArquivos->addAction(choose);
    ui->listaArquivos->addAction(recentMenu->menuAction());
    ui->listaArquivos->setEmptyText(
        tr("No ROM images in this folder.\nPress Ctrl+O or right-click to choose a ROM folder."));
    setAcceptDrops(true);
}

void TformPrincipal::keepStoredCaptions()
{
    storedValues = readOptionValues();
    storedControlCaption = ui->radioControle->title();
    for (const SwitchBox& entry : kSwitchBoxes)
        storedCaptions.emplace_back((ui.get()->*entry.box), (ui.get()->*entry.box)->text());
    for (QAbstractButton* button : {static_cast<QAbstractButton*>(ui->botaoJogar),
                                    static_cast<QAbstractButton*>(ui->botaoSobre),
                                    static_cast<QAbstractButton*>(ui->botaoFechar)})
        storedCaptions.emplace_back(button, button->text());
    for (QLabel* label : {ui->labelMouse, ui->labelFrame, ui->labelTop})
        storedCaptions.emplace_back(label, label->text());
}

void TformPrincipal::restoreStoredState()
{
    for (const auto& [widget, text] : storedCaptions) {
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            button->setText(text);
        else if (auto* label = qobject_cast<QLabel*>(widget))
            label->setText(text);
    }
    ui->radioControle->setTitle(storedControlCaption);
    writeOptionValues(storedValues);
    resizeLabels();
}

void TformPrincipal::chooseRomFolder()
{
    const QString title = tr("Choose ROM folder…").remove(QChar(0x2026));
    const QString folder = QFileDialog::getExistingDirectory(
        this, title, forms::fromSystemText(core::currentDirectory()));
    if (!folder.isEmpty())
        openRomFolder(forms::toSystemText(QDir::toNativeSeparators(folder)));
}

void TformPrincipal::openRomFolder(const std::string& folder)
{
    // Leaving a folder is closing in it: its settings are saved the way a close saves them.
    if (!forms::runCloseHandler([this] { FormClose(); }))
        return;
    const auto refused = core::enterStartDirectory(folder);
    // Started again in the old folder when the new one cannot be entered, so that what is on
    // screen is what a close there saves.
    startInCurrentFolder();
    if (refused)
        forms::reportHandlerFailure((folder + ": " + *refused).c_str());
    else
        rememberCurrentFolder();
}

void TformPrincipal::startInCurrentFolder()
{
    if (settingsFile.isOpen())
        settingsFile.close();
    Config = core::TConfigRecord{};
    restoreStoredState();
    showCurrentFolder();
    forms::runHandler([this] { FormCreate(); });
    ui->listaArquivos->setDirectory(core::currentDirectory());
    ui->listaArquivos->reread();
}

void TformPrincipal::rememberCurrentFolder()
{
    if (userFolder.empty())
        return;
    try {
        core::rememberFolder(userFolder, core::currentDirectory());
    } catch (const std::exception& error) {
        // Only a convenience for the next start: the folder works all the same.
        std::cerr << "Quorvelin5200: the ROM folder could not be remembered: " << error.what()
                  << std::endl;
    }
    showCurrentFolder();
}

void TformPrincipal::showCurrentFolder()
{
    const std::string folder = core::currentDirectory();
    // The caption comes first: it is how people (and window lists) know the window.
    setWindowTitle(caption + QStringLiteral(" \u2014 ") +
                   QDir::toNativeSeparators(forms::fromSystemText(folder)));
    // Not clear(): the action that opened this folder is still being triggered.
    for (QAction* action : recentMenu->actions()) {
        recentMenu->removeAction(action);
        action->deleteLater();
    }
    for (const std::string& recent : core::existingFolders(core::readRecentFolders(userFolder))) {
        if (recent == folder)
            continue;
        const QString name = QDir::toNativeSeparators(forms::fromSystemText(recent));
        // "&" in a folder's name is a letter, not a shortcut.
        QAction* action = recentMenu->addAction(QString(name).replace('&', QStringLiteral("&&")));
        connect(action, &QAction::triggered, this, [this, recent] { openRomFolder(recent); });
    }
    recentMenu->menuAction()->setEnabled(!recentMenu->isEmpty());
}

void TformPrincipal::dragEnterEvent(QDragEnterEvent* event)
{
    if (!droppedFolder(event->mimeData()).empty())
        event->acceptProposedAction();
}

void TformPrincipal::dropEvent(QDropEvent* event)
{
    const std::string folder = droppedFolder(event->mimeData());
    if (folder.empty())
        return;
    event->acceptProposedAction();
    // Opened once the drop is over: the save may ask the user, and the dragging program should
    // not wait for that.
    QMetaObject::invokeMethod(
        this, [this, folder] { openRomFolder(folder); }, Qt::QueuedConnection);
}
