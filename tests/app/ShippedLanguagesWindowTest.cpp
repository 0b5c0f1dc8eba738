// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppFixture.h"
#include "LanguageFixtures.h"
#include "LanguageWindowDriver.h"
#include "app/windows/UAddLanguage.h"
#include "app/windows/ULanguageCreator.h"
#include "app/windows/UPrincipal.h"
#include "forms/toolkit/TFileListBox.h"
#include "support/TempDir.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <memory>

using testsupport::AppFixture;
using testsupport::LanguageTexts;
using testsupport::listedNames;
using testsupport::TempDir;

// The Languages window lists the start directory's languages, then the shipped ones.
class ShippedLanguagesWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void shippedAfterOwnAndShadowedOnesLeftOut();
    void pickingAShippedOneStoresItsFullPath();
    void theCreatorsNewFileKeepsTheShippedOnesListed();
    void theBuildTreesLanguagesAreFound();

private:
    std::unique_ptr<AppFixture> app_;
    std::unique_ptr<TempDir> prefix_; // PREFIX/bin and PREFIX/share, as installed
    std::string shipped_;
};

namespace {

LanguageTexts withRun(LanguageTexts texts, const std::string& run)
{
    texts[15] = run;
    return texts;
}

} // namespace

void ShippedLanguagesWindowTest::init()
{
    prefix_ = std::make_unique<TempDir>();
    std::filesystem::create_directories(prefix_->file("bin"));
    shipped_ = prefix_->file("share/quorvelin5200/languages");
    std::filesystem::create_directories(shipped_);
    const auto english = testsupport::englishTexts();
    for (const char* name : {"English.lng", "Portuguese.lng", "Zulu.lng"})
        prefix_->write(
            "share/quorvelin5200/languages/" + std::string(name),
            testsupport::languageRecordBytes(withRun(english, std::string("&Shipped ") + name)));

    app_ = std::make_unique<AppFixture>();
    app_->dir().write("English.lng",
                      testsupport::languageRecordBytes(withRun(english, "&Own English")));
    app_->dir().write("mine.lng", testsupport::languageRecordBytes(english));
    app_->dir().write("game.bin", "rom"); // a ROM folder, which keeps its own settings file
    app_->start();
    formLanguage->setProgramDirectory(prefix_->file("bin"));
}

void ShippedLanguagesWindowTest::cleanup()
{
    app_.reset();
    prefix_.reset();
}

void ShippedLanguagesWindowTest::shippedAfterOwnAndShadowedOnesLeftOut()
{
    QStringList listed;
    testsupport::showLanguages([&](forms::TFileListBox* list) { listed = listedNames(list); });
    QCOMPARE(listed, QStringList({"English.lng", "mine.lng", "Portuguese.lng", "Zulu.lng"}));

    // The English listed is the start directory's own.
    testsupport::showLanguages(
        [&](forms::TFileListBox* list) { testsupport::doubleClickEntry(list, "English.lng"); });
    QCOMPARE(AppFixture::control<QPushButton>(formPrincipal, "botaoJogar")->text(),
             QString("&Own English"));
}

void ShippedLanguagesWindowTest::pickingAShippedOneStoresItsFullPath()
{
    testsupport::showLanguages(
        [&](forms::TFileListBox* list) { testsupport::doubleClickEntry(list, "Zulu.lng"); });
    QCOMPARE(AppFixture::control<QPushButton>(formPrincipal, "botaoJogar")->text(),
             QString("&Shipped Zulu.lng"));
    const std::string path = (std::filesystem::canonical(shipped_) / "Zulu.lng").string();
    QVERIFY(app_->close());
    QCOMPARE(testsupport::savedLanguageFile(app_->settingsBytes()),
             std::string(1, char(path.size())) + path);

    // The next start applies it from there.
    app_->restart();
    QCOMPARE(AppFixture::control<QPushButton>(formPrincipal, "botaoJogar")->text(),
             QString("&Shipped Zulu.lng"));
}

void ShippedLanguagesWindowTest::theCreatorsNewFileKeepsTheShippedOnesListed()
{
    QStringList listed;
    testsupport::showLanguages(
        [&](forms::TFileListBox* list) {
            QTest::mouseClick(AppFixture::control<QPushButton>(formLanguage, "botaoCreate"),
                              Qt::LeftButton);
            listed = listedNames(list);
        },
        [] {
            AppFixture::control<QLineEdit>(formAddNewLanguage, "editFileName")->setText("Zulu");
            QTest::mouseClick(AppFixture::control<QPushButton>(formAddNewLanguage, "Button1"),
                              Qt::LeftButton);
        });
    // The new Zulu.lng of the start directory now stands in for the shipped one.
    QCOMPARE(listed, QStringList({"English.lng", "mine.lng", "Zulu.lng", "Portuguese.lng"}));
}

void ShippedLanguagesWindowTest::theBuildTreesLanguagesAreFound()
{
    // The program's own folder in the build tree has the languages built from the sources.
    formLanguage->setProgramDirectory(QUORVELIN_BUILD_DIR);
    QStringList listed;
    testsupport::showLanguages([&](forms::TFileListBox* list) { listed = listedNames(list); });
    QCOMPARE(listed.mid(0, 2), QStringList({"English.lng", "mine.lng"}));
    QVERIFY(listed.contains("Portuguese.lng"));
    QCOMPARE(listed.count("English.lng"), 1);
}

QTEST_MAIN(ShippedLanguagesWindowTest)
#include "ShippedLanguagesWindowTest.moc"
