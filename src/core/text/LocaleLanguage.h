// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace core {

// The environment variables that name the locale of a program's messages, empty where unset.
struct LocaleVariables
{
    std::string all;      // LC_ALL
    std::string messages; // LC_MESSAGES
    std::string lang;     // LANG
};

// A shipped language, as a user's locale names it.
struct LocaleLanguage
{
    std::string locale;       // language and territory, without codeset or modifier: "pt_BR"
    std::string code;         // "pt", "es", "fr" or "de"; "en" for every other language
    std::string languageFile; // the shipped language file's name: "Portuguese.lng"
};

// The language of the user's messages: the first of LC_ALL, LC_MESSAGES and LANG that is set and
// not empty decides, as it does for the C library. Nothing for the C or POSIX locale (also
// C.UTF-8) and when none is set: that locale names no language, and untranslated programs show
// their own texts there.
std::optional<LocaleLanguage> localeLanguage(const LocaleVariables& variables);

} // namespace core
