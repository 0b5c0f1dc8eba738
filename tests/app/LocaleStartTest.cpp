// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppFixture.h"
#include "LanguageFixtures.h"
#include "app/windows/UPrincipal.h"
#include "forms/platform/ProgramDirectory.h"
#include "forms/platform/Translations.h"
#include "forms/toolkit/TRadioGroup.h"
#include "support/ModalWatcher.h"
#include "support/StderrCapture.h"
#include "support/TempDir.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <memory>
#include <optional>

using testsupport::AppFixture;

// A first start takes the shipped language of the user's locale, and Qt's texts and the
// program's own follow that locale, as main sets them up; a saved choice always wins.
class LocaleStartTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void firstStartTakesTheLocalesLanguage_data();
    void firstStartTakesTheLocalesLanguage();
    void aSavedChoiceWinsOverTheLocale();
    void theFirstStartsChoiceIsKeptWhenTheLocaleChanges();
    void withoutShippedLanguagesTheStoredCaptionsStay();
    void theProgramsOtherTextsFollowTheLocale();
    void aRefusedNumberIsNamedInTheUsersLanguage();

private:
    // Sets the three variables (a null text: unset), then starts as main does: translations
    // installed, then the windows.
    void startIn(const QString& all, const QString& messages, const QString& lang);
    static std::string shippedPath(const char* name);

    std::unique_ptr<AppFixture> app_;
    std::unique_ptr<QObject> translations_;
    std::optional<QByteArray> saved_[3];
};

namespace {

const char* const kVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};

QString runCaption()
{
    return AppFixture::control<QPushButton>(formPrincipal, "botaoJogar")->text();
}

forms::TRadioGroup* deviceGroup()
{
    return AppFixture::control<forms::TRadioGroup>(formPrincipal, "radioControle");
}

// What Qt itself shows: a message box's Cancel, and the first entry of an edit's menu.
QString qtCancelText()
{
    QMessageBox box(QMessageBox::NoIcon, "t", "t", QMessageBox::Ok | QMessageBox::Cancel);
    return box.button(QMessageBox::Cancel)->text();
}

QString editMenuUndoText()
{
    const std::unique_ptr<QMenu> menu(
        AppFixture::control<QLineEdit>(formPrincipal, "editMouse")->createStandardContextMenu());
    return menu->actions().value(0)->text().section('\t', 0, 0);
}

QString copyCommandLineText()
{
    const auto actions = AppFixture::control<QPushButton>(formPrincipal, "botaoJogar")->actions();
    return actions.value(0) ? actions.value(0)->text() : QString("<no action>");
}

std::string stored(const std::string& path)
{
    return std::string(1, char(path.size())) + path;
}

} // namespace

void LocaleStartTest::init()
{
    for (std::size_t i = 0; i < std::size(kVariables); ++i)
        if (qEnvironmentVariableIsSet(kVariables[i]))
            saved_[i] = qgetenv(kVariables[i]);
    // The program folder of the build tree: the shipped languages and translations beside it.
    forms::setProgramDirectory(QUORVELIN_BUILD_DIR);
    app_ = std::make_unique<AppFixture>();
    // A ROM folder keeps its settings in a file of its own, which the cases read back.
    app_->dir().write("game.bin", "rom");
}

void LocaleStartTest::cleanup()
{
    app_.reset();
    translations_.reset();
    forms::setProgramDirectory({});
    for (std::size_t i = 0; i < std::size(kVariables); ++i) {
        if (saved_[i])
            qputenv(kVariables[i], *saved_[i]);
        else
            qunsetenv(kVariables[i]);
        saved_[i].reset();
    }
}

void LocaleStartTest::startIn(const QString& all, const QString& messages, const QString& lang)
{
    const QString* const values[] = {&all, &messages, &lang};
    for (std::size_t i = 0; i < std::size(kVariables); ++i) {
        if (!values[i]->isNull())
            qputenv(kVariables[i], values[i]->toUtf8());
        else
            qunsetenv(kVariables[i]);
    }
    translations_.reset();
    translations_ = std::make_unique<QObject>();
    forms::installTranslations(forms::userLocaleLanguage(), translations_.get());
    testsupport::ModalWatcher watcher;
    app_->start();
    if (!watcher.texts.isEmpty())
        QFAIL(qPrintable("a box at start: " + watcher.texts.join(" | ")));
}

std::string LocaleStartTest::shippedPath(const char* name)
{
    return (std::filesystem::canonical(QUORVELIN_BUILD_DIR "/languages") / name).string();
}

void LocaleStartTest::firstStartTakesTheLocalesLanguage_data()
{
    QTest::addColumn<QString>("all");
    QTest::addColumn<QString>("messages");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("run");      // Play's caption
    QTest::addColumn<QString>("keyboard"); // device choice 0, empty when there are none
    QTest::addColumn<QString>("saved");    // the shipped file remembered, or none
    QTest::addColumn<QString>("cancel");   // Qt's own
    QTest::addColumn<QString>("undo");     // Qt's own
    QTest::addColumn<QString>("copy");     // the program's own

    const QString none;
    QTest::newRow("LANG English") << none << none << "en_US.UTF-8"
                                  << "&Play"
                                  << "Keyboard"
                                  << "English.lng"
                                  << "Cancel"
                                  << "&Undo"
                                  << "Copy command line";
    QTest::newRow("LC_ALL German over LANG English") << "de_DE.UTF-8" << none << "en_US.UTF-8"
                                                     << "S&pielen"
                                                     << "Tastatur"
                                                     << "German.lng"
                                                     << "Abbrechen"
                                                     << "&Rückgängig"
                                                     << "Befehlszeile kopieren";
    QTest::newRow("empty LC_ALL, LC_MESSAGES French") << ""
                                                      << "fr_FR.UTF-8"
                                                      << "de_DE.UTF-8"
                                                      << "&Jouer"
                                                      << "Clavier"
                                                      << "French.lng"
                                                      << "Annuler"
                                                      << "&Annuler"
                                                      << "Copier la ligne de commande";
    QTest::newRow("LANG Spanish") << none << none << "es_ES.UTF-8"
                                  << "&Jugar"
                                  << "Teclado"
                                  << "Spanish.lng"
                                  << "Cancelar"
                                  << "&Deshacer"
                                  << "Copiar línea de comandos";
    // Qt has Brazilian Portuguese only: Portugal's users get that rather than English.
    QTest::newRow("LANG Portuguese of Portugal") << none << none << "pt_PT.UTF-8"
                                                 << "&Jogar"
                                                 << "Teclado"
                                                 << "Portuguese.lng"
                                                 << "Cancelar"
                                                 << "&Desfazer"
                                                 << "Copiar linha de comando";
    QTest::newRow("LANG Italian gets English") << none << none << "it_IT.UTF-8"
                                               << "&Play"
                                               << "Keyboard"
                                               << "English.lng"
                                               << "Cancel"
                                               << "&Undo"
                                               << "Copy command line";
    // No language named: the stored captions, no device choices, nothing remembered.
    QTest::newRow("LC_ALL C over LANG German") << "C" << none << "de_DE.UTF-8"
                                               << "&Jogar"
                                               << ""
                                               << ""
                                               << "Cancel"
                                               << "&Undo"
                                               << "Copy command line";
    QTest::newRow("LANG C.UTF-8") << none << none << "C.UTF-8"
                                  << "&Jogar"
                                  << ""
                                  << ""
                                  << "Cancel"
                                  << "&Undo"
                                  << "Copy command line";
    QTest::newRow("LC_MESSAGES POSIX") << none << "POSIX"
                                       << "fr_FR"
                                       << "&Jogar"
                                       << ""
                                       << ""
                                       << "Cancel"
                                       << "&Undo"
                                       << "Copy command line";
    QTest::newRow("nothing set") << none << none << none << "&Jogar"
                                 << ""
                                 << ""
                                 << "Cancel"
                                 << "&Undo"
                                 << "Copy command line";
}

void LocaleStartTest::firstStartTakesTheLocalesLanguage()
{
    QFETCH(QString, all);
    QFETCH(QString, messages);
    QFETCH(QString, lang);
    QFETCH(QString, run);
    QFETCH(QString, keyboard);
    QFETCH(QString, saved);
    QFETCH(QString, cancel);
    QFETCH(QString, undo);
    QFETCH(QString, copy);

#ifdef _WIN32
    if (all.isNull() && messages.isNull() && lang.isNull())
        QSKIP("with no variable set, Windows takes the language of the system's own locale");
#endif
    startIn(all, messages, lang);
    QCOMPARE(runCaption(), run);
    QCOMPARE(deviceGroup()->count(), keyboard.isEmpty() ? 0 : 4);
    QCOMPARE(deviceGroup()->itemText(0), keyboard);
    // No keyword saved yet: no device chosen, as after a choice in the Languages window.
    QCOMPARE(deviceGroup()->itemIndex(), -1);
    QCOMPARE(qtCancelText(), cancel);
    QCOMPARE(editMenuUndoText(), undo);
    QCOMPARE(copyCommandLineText(), copy);

    QVERIFY(app_->close());
    QCOMPARE(testsupport::savedLanguageFile(app_->settingsBytes()),
             saved.isEmpty() ? std::string(1, '\0') : stored(shippedPath(qPrintable(saved))));
}

void LocaleStartTest::aSavedChoiceWinsOverTheLocale()
{
    // Even a saved file that is gone: nothing is applied, and it stays saved.
    testsupport::SettingsFixture settings;
    settings.languageFile = "gone.lng";
    settings.control = "stickd";
    app_->dir().write(testsupport::kSettingsFile, settings.bytes());
    startIn("de_DE.UTF-8", {}, {});
    QCOMPARE(runCaption(), QString("&Jogar"));
    QCOMPARE(deviceGroup()->count(), 0);
    // Qt's and the program's own texts follow the locale all the same.
    QCOMPARE(copyCommandLineText(), QString("Befehlszeile kopieren"));
    QVERIFY(app_->close());
    QCOMPARE(testsupport::savedLanguageFile(app_->settingsBytes()), stored("gone.lng"));
    app_->stop();

    // A language of the folder's own is applied, with the saved keyword's choice.
    app_->dir().write("mine.lng", testsupport::languageRecordBytes(testsupport::frenchTexts()));
    settings.languageFile = "mine.lng";
    app_->dir().write(testsupport::kSettingsFile, settings.bytes());
    startIn("de_DE.UTF-8", {}, {});
    QCOMPARE(testsupport::mainWindowTexts(), testsupport::shownTexts(testsupport::frenchTexts()));
    QCOMPARE(deviceGroup()->itemIndex(), 2);
}

void LocaleStartTest::theFirstStartsChoiceIsKeptWhenTheLocaleChanges()
{
    testsupport::SettingsFixture settings;
    settings.control = "mouse";
    app_->dir().write(testsupport::kSettingsFile, settings.bytes());
    startIn({}, {}, "de_DE.UTF-8");
    QCOMPARE(deviceGroup()->itemIndex(), 3); // the saved keyword's choice, as a language applies
    QVERIFY(app_->close());
    app_->stop();

    startIn({}, {}, "fr_FR.UTF-8");
    QCOMPARE(runCaption(), QString("S&pielen"));
    QCOMPARE(deviceGroup()->itemIndex(), 3);
    QVERIFY(app_->close());
    QCOMPARE(testsupport::savedLanguageFile(app_->settingsBytes()),
             stored(shippedPath("German.lng")));
}

void LocaleStartTest::withoutShippedLanguagesTheStoredCaptionsStay()
{
    // A program folder with neither languages nor translations beside it.
    testsupport::TempDir program;
    forms::setProgramDirectory(program.path());
    startIn("de_DE.UTF-8", {}, {});
    QCOMPARE(runCaption(), QString("&Jogar"));
    QCOMPARE(deviceGroup()->count(), 0);
    QCOMPARE(copyCommandLineText(), QString("Copy command line"));
    QVERIFY(app_->close());
    QCOMPARE(testsupport::savedLanguageFile(app_->settingsBytes()), std::string(1, '\0'));
}

void LocaleStartTest::theProgramsOtherTextsFollowTheLocale()
{
    startIn("de_DE.UTF-8", {}, {});
    QCOMPARE(AppFixture::control<QWidget>(formPrincipal, "listaArquivos")->accessibleName(),
             QString("ROM-Abbilder"));
    QCOMPARE(AppFixture::control<QLabel>(formPrincipal, "optionsHeading")->text(),
             QString("Optionen für diesen Ordner"));

    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", "/nonexistent");
    {
        QStringList buttons;
        testsupport::ModalWatcher watcher([&](QWidget* modal) {
            for (QAbstractButton* button : qobject_cast<QMessageBox*>(modal)->buttons())
                buttons << button->text();
            testsupport::dismiss(modal);
        });
        QTest::mouseClick(AppFixture::control<QPushButton>(formPrincipal, "botaoJogar"),
                          Qt::LeftButton);
        qputenv("PATH", path);
        // The way out it offers, in German too.
        QVERIFY2(buttons.contains(QString("Emulator &w\u00e4hlen\u2026")),
                 qPrintable(buttons.join('|')));
        QCOMPARE(watcher.texts.size(), 1);
        QCOMPARE(watcher.texts[0].section('\n', 0, 1),
                 "Das Emulatorprogramm „5200“ wurde nicht gefunden oder konnte nicht gestartet "
                 "werden.\nGesucht in " +
                     QString::fromStdString(app_->dir().path()) +
                     ", danach in PATH (/nonexistent).");
    }

    // A save that cannot be made: the box offers to close without saving, in German.
    testsupport::blockSaving(app_->dir().file(testsupport::kSettingsFile));
    QStringList buttons;
    testsupport::ModalWatcher watcher([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        for (QAbstractButton* button : box->buttons()) {
            buttons << button->text();
            if (box->buttonRole(button) == QMessageBox::DestructiveRole)
                button->click();
        }
    });
    QVERIFY(app_->close());
    buttons.sort();
    QCOMPARE(buttons, QStringList({"OK", "Ohne Speichern schließen"}));
}

void LocaleStartTest::aRefusedNumberIsNamedInTheUsersLanguage()
{
    startIn("de_DE.UTF-8", {}, {});
    auto* mouse = AppFixture::control<QLineEdit>(formPrincipal, "editMouse");
    // The field as the German captions name it.
    mouse->setText("abc");
    QCOMPARE(app_->closeReporting(),
             QStringList{"Maus: \u201eabc\u201c ist keine g\u00fcltige ganze Zahl."});
    mouse->setText("300");
    QCOMPARE(app_->closeReporting(), QStringList{"Maus muss eine Zahl von 0 bis 255 sein."});

    // At the session's end, the line that tells what was not saved.
    mouse->setText("abc");
    testsupport::StderrCapture stderrText;
    QVERIFY(formPrincipal->closeForSessionEnd());
    // Written in the locale's encoding, which on Windows may lack the German quotes.
    const QString line = QStringLiteral(
        "Quorvelin5200: Maus wurde nicht gespeichert: Der Inhalt war \u201eabc\u201c\n");
    QVERIFY2(stderrText.text().contains(QString::fromStdString(line.toLocal8Bit().toStdString())),
             qPrintable(stderrText.text()));
}

QTEST_MAIN(LocaleStartTest)
#include "LocaleStartTest.moc"
