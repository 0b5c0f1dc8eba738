// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/platform/Translations.h"

#include "core/text/ShippedLanguages.h"
#include "forms/platform/ProgramDirectory.h"
#include "forms/platform/SystemText.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace forms {
namespace {

bool loadOwnTranslation(QTranslator& translator, const core::LocaleLanguage& language)
{
    const QString file =
        QStringLiteral("quorvelin5200_%1.qm").arg(QString::fromStdString(language.code));
    for (const std::string& folder : core::shippedTranslationDirectories(programDirectory()))
        if (translator.load(file, fromSystemText(folder)))
            return true;
    return false;
}

// Qt has some languages by territory only (Portuguese as pt_BR): a locale with no catalogue of
// its own takes its language's main one, as near as a user of it gets. Qt's folder first, then
// ours, where a program that carries its Qt inside (on Windows) keeps Qt's catalogues too.
bool loadQtTranslation(QTranslator& translator, const core::LocaleLanguage& language)
{
    QStringList folders{QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    for (const std::string& folder : core::shippedTranslationDirectories(programDirectory()))
        folders << fromSystemText(folder);
    const QString catalogue = QStringLiteral("qtbase");
    const QString separator = QStringLiteral("_");
    for (const QString& folder : folders)
        if (translator.load(QLocale(QString::fromStdString(language.locale)), catalogue, separator,
                            folder) ||
            translator.load(QLocale(QString::fromStdString(language.code)), catalogue, separator,
                            folder))
            return true;
    return false;
}

template <typename Load>
void install(QObject* owner, const core::LocaleLanguage& language, Load load)
{
    auto* translator = new QTranslator(owner);
    if (!load(*translator, language) || !QCoreApplication::installTranslator(translator))
        delete translator;
}

} // namespace

std::optional<core::LocaleLanguage> userLocaleLanguage()
{
    core::LocaleVariables variables{qEnvironmentVariable("LC_ALL").toStdString(),
                                    qEnvironmentVariable("LC_MESSAGES").toStdString(),
                                    qEnvironmentVariable("LANG").toStdString()};
#ifdef _WIN32
    if (variables.all.empty() && variables.messages.empty() && variables.lang.empty())
        variables.lang = QLocale::system().name().toStdString();
#endif
    return core::localeLanguage(variables);
}

void installTranslations(const std::optional<core::LocaleLanguage>& language, QObject* owner)
{
    // English is the texts' own language; Qt's texts stay English with them.
    if (!language || language->code == "en")
        return;
    install(owner, *language, loadQtTranslation);
    install(owner, *language, loadOwnTranslation);
}

} // namespace forms
