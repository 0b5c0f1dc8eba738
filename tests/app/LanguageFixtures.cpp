// SPDX-License-Identifier: GPL-3.0-or-later
#include "LanguageFixtures.h"

#include "AppFixture.h"
#include "app/windows/UPrincipal.h"
#include "forms/toolkit/TRadioGroup.h"

#include <QAbstractButton>
#include <QLabel>

#include <stdexcept>

namespace testsupport {
namespace {

constexpr std::size_t kFieldSize = 101;

// The controls that show fields 5 to 17, in record order.
const char* const kCaptionControls[] = {"checkHabilitarPengo",
                                        "checkRecalibrarJoystick",
                                        "checkBountBob",
                                        "checkDesabilitarSom",
                                        "checkLimitarVelocidade",
                                        "checkDesabilitarJoystick",
                                        "checkModex",
                                        "checkDebug",
                                        "labelFrame",
                                        "labelTop",
                                        "botaoJogar",
                                        "botaoSobre",
                                        "botaoFechar"};

QString captionOf(const char* name)
{
    QWidget* widget = AppFixture::control<QWidget>(formPrincipal, name);
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    return qobject_cast<QAbstractButton*>(widget)->text();
}

} // namespace

std::string languageRecordBytes(const LanguageTexts& texts, char junk)
{
    std::string bytes;
    for (const std::string& text : texts) {
        if (text.size() > 100)
            throw std::invalid_argument("a language text holds at most 100 bytes");
        bytes += char(text.size());
        bytes += text;
        bytes += std::string(100 - text.size(), junk);
    }
    return bytes;
}

QList<QByteArray> storedTexts(const std::string& fileBytes, std::size_t index)
{
    QList<QByteArray> texts;
    for (std::size_t i = 0; i < kLanguageFields; ++i) {
        const std::size_t at = index * kLanguageRecordSize + i * kFieldSize;
        if (at + kFieldSize > fileBytes.size())
            break;
        texts << QByteArray(fileBytes.data() + at + 1, std::uint8_t(fileBytes[at]));
    }
    return texts;
}

QStringList shownTexts(const LanguageTexts& texts)
{
    QStringList shown;
    for (const std::string& text : texts)
        shown << QString::fromLatin1(text.data(), qsizetype(text.size()));
    shown << shown.at(4);
    return shown;
}

QStringList mainWindowTexts()
{
    auto* group = AppFixture::control<forms::TRadioGroup>(formPrincipal, "radioControle");
    QStringList texts{group->title()};
    for (int i = 0; i < 4; ++i)
        texts << group->itemText(i);
    for (const char* name : kCaptionControls)
        texts << captionOf(name);
    texts << captionOf("labelMouse");
    return texts;
}

QStringList storedCaptions()
{
    return {"Controle",
            "",
            "",
            "",
            "",
            "Habilitar controle Pengo",
            "Recalibrar joystick",
            "Rodar Bount Bob",
            "Desabilitar som",
            "Limitar velocidade",
            "Desabilitar joystick",
            "Modex",
            "Debug",
            "Frame",
            "Top",
            "&Jogar",
            "&Sobre",
            "&Fechar",
            "Mouse"};
}

LanguageTexts englishTexts()
{
    return {"Control device",
            "Keyboard",
            "Joystick anal\xf3gico",
            "Digital joystick",
            "Mouse pointer speed",
            "Enable Pengo control",
            "Recalibrate joystick",
            "Run Bount Bob",
            "Disable sound",
            "Limit speed",
            "Disable joystick",
            "Mode X",
            "Debug output",
            "Frames skipped per update",
            "First line on the screen",
            "&Play",
            "&About",
            "&Quit"};
}

LanguageTexts frenchTexts()
{
    return {"Contr\xf4le",
            "Clavier",
            "Manette analogique",
            "Manette num\xe9rique",
            "Souris",
            "Activer le contr\xf4le Pengo",
            "Recalibrer la manette",
            "Lancer Bount Bob",
            "Couper le son",
            "Limiter la vitesse",
            "D\xe9sactiver la manette",
            "Mode X",
            "D\xe9"
            "bogage",
            "Images",
            "Haut",
            "&Lancer",
            "\xc0 &propos",
            "&Terminer"};
}

std::string SettingsFixture::bytes() const
{
    if (control.size() > 6 || languageFile.size() > 100)
        throw std::invalid_argument("a settings text is too long for its field");
    std::string record;
    record += char(control.size());
    record += control + std::string(6 - control.size(), '\0');
    record += char(languageFile.size());
    record += languageFile + std::string(100 - languageFile.size(), '\0');
    for (std::uint8_t byte : switches)
        record += char(byte);
    record += char(mouse);
    record += char(frame);
    record += char(top);
    return record;
}

std::string savedLanguageFile(const std::string& settingsBytes)
{
    if (settingsBytes.size() < 108)
        return "<no settings record>";
    return settingsBytes.substr(7, 1 + std::uint8_t(settingsBytes[7]));
}

} // namespace testsupport
