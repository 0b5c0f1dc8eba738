// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/LocaleLanguage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The language is told as "locale code file", or "none".
std::string describe(const std::optional<core::LocaleLanguage>& language)
{
    if (!language)
        return "none";
    return language->locale + " " + language->code + " " + language->languageFile;
}

TEST(LocaleLanguage, FirstSetVariableNamesTheShippedLanguage)
{
    struct Case
    {
        core::LocaleVariables variables; // LC_ALL, LC_MESSAGES, LANG
        std::string expected;
    };
    const Case cases[] = {
        // Each shipped language, whatever the territory, codeset or modifier.
        {{"", "", "pt_BR.UTF-8"}, "pt_BR pt Portuguese.lng"},
        {{"", "", "pt_PT"}, "pt_PT pt Portuguese.lng"},
        {{"", "", "es_ES.UTF-8"}, "es_ES es Spanish.lng"},
        {{"", "", "es_MX"}, "es_MX es Spanish.lng"},
        {{"", "", "fr_FR.ISO-8859-1"}, "fr_FR fr French.lng"},
        {{"", "", "fr_CA.UTF-8"}, "fr_CA fr French.lng"},
        {{"", "", "de_DE.UTF-8@euro"}, "de_DE de German.lng"},
        {{"", "", "de_AT@euro"}, "de_AT de German.lng"},
        {{"", "", "de"}, "de de German.lng"},
        {{"", "", "DE_de"}, "DE_de de German.lng"},
        {{"", "", "en_US.UTF-8"}, "en_US en English.lng"},
        {{"", "", "en_GB"}, "en_GB en English.lng"},
        // Any other language gets English, the program's own.
        {{"", "", "it_IT.UTF-8"}, "it_IT en English.lng"},
        {{"", "", "ja_JP.eucJP"}, "ja_JP en English.lng"},
        {{"", "", "ptx_XX"}, "ptx_XX en English.lng"},
        // LC_ALL before LC_MESSAGES before LANG; an empty one counts as unset.
        {{"de_DE.UTF-8", "fr_FR.UTF-8", "en_US.UTF-8"}, "de_DE de German.lng"},
        {{"", "fr_FR.UTF-8", "en_US.UTF-8"}, "fr_FR fr French.lng"},
        {{"de_DE.UTF-8", "", ""}, "de_DE de German.lng"},
        // The C locale names no language, even when a later variable would.
        {{"C", "", "de_DE.UTF-8"}, "none"},
        {{"", "C.UTF-8", "de_DE.UTF-8"}, "none"},
        {{"POSIX", "", ""}, "none"},
        {{"", "", "C"}, "none"},
        {{"", "", "C.UTF-8"}, "none"},
        {{"", "", "C.utf8"}, "none"},
        {{"", "", "POSIX"}, "none"},
        {{"", "", ""}, "none"},
        // A later variable is not consulted where the first set one names no language.
        {{"", "de_DE.UTF-8", "C"}, "de_DE de German.lng"},
        {{"C", "de_DE.UTF-8", ""}, "none"},
        // Nothing that names a language: no language.
        {{"", "", ".UTF-8"}, "none"},
        {{"", "", "_DE"}, "none"},
        {{"", "", "@euro"}, "none"},
        {{"", "", "/usr/lib/locale/de_DE"}, "none"},
        {{"", "", "de-DE"}, "none"},
        // C-like names that are languages after all.
        {{"", "", "ca_ES.UTF-8"}, "ca_ES en English.lng"},
        {{"", "", "c_XX"}, "c_XX en English.lng"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("LC_ALL=\"" + c.variables.all + "\" LC_MESSAGES=\"" + c.variables.messages +
                     "\" LANG=\"" + c.variables.lang + "\"");
        EXPECT_EQ(describe(core::localeLanguage(c.variables)), c.expected);
    }
}

} // namespace
