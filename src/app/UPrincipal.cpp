#include "UPrincipal.h"
#include "ui_UPrincipal.h"

#include "UAddLanguage.h"
#include "ULanguageCreator.h"
#include "USobre.h"
#include "core/AtomicSave.h"
#include "core/EmulatorCommand.h"
#include "core/SettingsRecord.h"
#include "forms/AnsiText.h"
#include "forms/HandlerGuard.h"
#include "forms/ProgramStarter.h"
#include "forms/WindowFrames.h"

#include <QCloseEvent>
#include <QFile>
#include <QLabel>

TformPrincipal* formPrincipal = nullptr;

TformPrincipal::TformPrincipal(QWidget* parent)
    : QWidget(parent, forms::kResizableWindowFlags), ui(std::make_unique<Ui::TformPrincipal>())
{
    ui->setupUi(this);
    move(321, 169);
    resizeLabels();
    forms::runHandler([this] { FormCreate(); });
}

TformPrincipal::~TformPrincipal() = default;

void TformPrincipal::FormCreate()
{
    // The device choices shown come from the language file, not from the stored layout.
    ui->radioControle->clearItems();
    loadSettings();
    loadStartupLanguage();
}

void TformPrincipal::FormClose()
{
    saveSettings();
}

void TformPrincipal::loadSettings()
{
    settingsFile.bind(core::kSettingsFileName);
    // Read access is all the load needs, so a read-only settings file still loads.
    if (settingsFile.exists())
        settingsFile.openForReading(sizeof(Config));
    else
        settingsFile.create(sizeof(Config));
    while (!settingsFile.eof()) {
        settingsFile.read(&Config);
        writeOptionValues(core::applyLoadedRecord(Config, readOptionValues()));
    }
}

void TformPrincipal::saveSettings()
{
    // Every text is converted before any file is touched: a bad number changes nothing.
    Config = core::recordForSave(Config, readOptionValues());
    if (settingsFile.isOpen())
        settingsFile.close();
    // The new record replaces the old file whole, or the old file stays as it was.
    core::replaceFileContents(core::kSettingsFileName, &Config, sizeof(Config));
}

void TformPrincipal::closeEvent(QCloseEvent* event)
{
    if (forms::runHandler([this] { FormClose(); }))
        event->accept();
    else
        event->ignore();
}

std::array<QCheckBox*, core::SwitchCount> TformPrincipal::switchBoxes() const
{
    return {ui->checkHabilitarPengo,
            ui->checkRecalibrarJoystick,
            ui->checkBountBob,
            ui->checkDesabilitarSom,
            ui->checkLimitarVelocidade,
            ui->checkDesabilitarJoystick,
            ui->checkModex,
            ui->checkDebug};
}

core::LaunchRequest TformPrincipal::readLaunchRequest() const
{
    core::LaunchRequest request;
    request.romPath = ui->listaArquivos->selectedPath();
    request.controlIndex = ui->radioControle->itemIndex();
    const auto boxes = switchBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i)
        request.switches[i] = boxes[i]->isChecked();
    // Typed text reaches the emulator in the locale's encoding, like a file name would.
    request.mouse = QFile::encodeName(ui->editMouse->text()).toStdString();
    request.frame = QFile::encodeName(ui->editFrame->text()).toStdString();
    request.top = QFile::encodeName(ui->editTop->text()).toStdString();
    return request;
}

void TformPrincipal::loadStartupLanguage()
{
    core::RecordFile languageFile;
    languageFile.bind(Config.LanguageFile.text());
    // A language file that has gone (or was never chosen) is not an error: no language applies.
    if (!languageFile.exists())
        return;
    languageFile.openForReading(sizeof(languageRecord));
    languageFile.read(&languageRecord);
    ApplyLanguage(languageRecord, Config.Control);
    languageFile.close();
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
    // The number labels grow to fit their text from a fixed left edge, whatever the language
    // and whatever font stands in for the requested one.
    for (QLabel* label : {ui->labelMouse, ui->labelFrame, ui->labelTop})
        label->adjustSize();
}

core::OptionValues TformPrincipal::readOptionValues() const
{
    core::OptionValues values;
    const auto boxes = switchBoxes();
    for (std::size_t i = 0; i < core::kStoredSwitches.size(); ++i)
        values.ticked[i] = boxes[core::kStoredSwitches[i]]->isChecked();
    values.mouse = ui->editMouse->text().toStdString();
    values.frame = ui->editFrame->text().toStdString();
    values.top = ui->editTop->text().toStdString();
    values.controlIndex = ui->radioControle->itemIndex();
    return values;
}

void TformPrincipal::writeOptionValues(const core::OptionValues& values)
{
    const auto boxes = switchBoxes();
    for (std::size_t i = 0; i < core::kStoredSwitches.size(); ++i)
        boxes[core::kStoredSwitches[i]]->setChecked(values.ticked[i]);
    ui->editMouse->setText(QString::fromStdString(values.mouse));
    ui->editFrame->setText(QString::fromStdString(values.frame));
    ui->editTop->setText(QString::fromStdString(values.top));
}

void TformPrincipal::botaoJogarClick()
{
    forms::runHandler(
        [this] { forms::startEmulator(core::buildEmulatorCommand(readLaunchRequest())); });
}

void TformPrincipal::botaoSobreClick()
{
    AboutBox->exec();
}

void TformPrincipal::botaoFecharClick()
{
    close();
}

void TformPrincipal::botaoIdiomaClick()
{
    formLanguage->exec();
}
