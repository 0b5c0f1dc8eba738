#include "UPrincipal.h"
#include "ui_UPrincipal.h"

#include "ULanguageCreator.h"
#include "USobre.h"
#include "core/EmulatorCommand.h"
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
    // These labels grow to fit their text, whatever font stands in for the requested one.
    for (QLabel* label : {ui->labelMouse, ui->labelFrame, ui->labelTop})
        label->adjustSize();
    forms::runHandler([this] { FormCreate(); });
}

TformPrincipal::~TformPrincipal() = default;

void TformPrincipal::FormCreate()
{
    // The device choices shown come from the language file, not from the stored layout.
    ui->radioControle->clearItems();
}

void TformPrincipal::FormClose() {}

void TformPrincipal::closeEvent(QCloseEvent* event)
{
    if (forms::runHandler([this] { FormClose(); }))
        event->accept();
    else
        event->ignore();
}

core::LaunchRequest TformPrincipal::readLaunchRequest() const
{
    core::LaunchRequest request;
    request.romPath = ui->listaArquivos->selectedPath();
    request.controlIndex = ui->radioControle->itemIndex();
    request.switches = {ui->checkHabilitarPengo->isChecked(),
                        ui->checkRecalibrarJoystick->isChecked(),
                        ui->checkBountBob->isChecked(),
                        ui->checkDesabilitarSom->isChecked(),
                        ui->checkLimitarVelocidade->isChecked(),
                        ui->checkDesabilitarJoystick->isChecked(),
                        ui->checkModex->isChecked(),
                        ui->checkDebug->isChecked()};
    // Typed text reaches the emulator in the locale's encoding, like a file name would.
    request.mouse = QFile::encodeName(ui->editMouse->text()).toStdString();
    request.frame = QFile::encodeName(ui->editFrame->text()).toStdString();
    request.top = QFile::encodeName(ui->editTop->text()).toStdString();
    return request;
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
