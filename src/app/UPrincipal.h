#pragma once

#include "core/files/RecordFile.h"
#include "core/launch/EmulatorCommand.h"
#include "core/records/ConfigRecord.h"
#include "core/records/LanguageRecord.h"

#include <QWidget>

#include <memory>

namespace Ui {
class TformPrincipal;
}
namespace core {
struct OptionValues;
}

// The main window: the ROM list, the emulator's options and the buttons.
class TformPrincipal : public QWidget
{
    Q_OBJECT
public:
    explicit TformPrincipal(QWidget* parent = nullptr);
    ~TformPrincipal() override;

    // The settings record held in memory for the whole run; the Languages window sets its
    // LanguageFile.
    core::TConfigRecord& settings() { return Config; }

    // Puts a language's texts on the window: the group's caption and device choices, the saved
    // keyword's choice selected, and the captions of the switches, labels and buttons.
    void ApplyLanguage(const core::TLanguageRecord& language, const core::ShortString<6>& keyword);

    // What Play would run now, as one line for a shell: its tooltip, and what "Copy command
    // line" puts on the clipboard.
    QString commandLineText() const;

    // The end of the session (a termination signal, the session manager's logout): the settings
    // saved as closing saves them, with no box, since nobody may be there to answer one; a save
    // that fails is told on standard error. True when saved.
    bool saveForSessionEnd();
    // The same, and the window closes; nothing when it has closed already. False when the save
    // failed.
    bool closeForSessionEnd();

public slots:
    void botaoJogarClick();
    void botaoSobreClick();
    void botaoFecharClick();
    void botaoIdiomaClick();
    void copyCommandLine();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void FormClose();
    void loadSettings();
    void saveSettings();
    core::TConfigRecord recordToSave();
    void loadStartupLanguage();
    // With no language saved, the shipped one of the user's locale.
    void applyLocaleLanguage();
    void resizeLabels();
    void addCommandLineMenus();
    void addRefreshKey();
    core::SwitchStates readSwitches() const;
    core::LaunchRequest readLaunchRequest() const;
    core::OptionValues readOptionValues() const;
    void writeOptionValues(const core::OptionValues& values);

    std::unique_ptr<Ui::TformPrincipal> ui;
    core::TConfigRecord Config{};
    core::RecordFile settingsFile;
};

extern TformPrincipal* formPrincipal;
