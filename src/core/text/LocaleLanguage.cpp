// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/LocaleLanguage.h"

#include "core/text/AsciiCase.h"

#include <algorithm>

namespace core {
namespace {

// Finds the shipped language for the user's locale. The first variable with a value is cut down to
// language and territory, then the language alone is looked up in the table, with English for
// whatever is not listed. "de_AT.UTF-8" gives locale "de_AT", code "de" and "German.lng".
struct ShippedLocale
{
    const char* code;
    const char* languageFile;
};

// The languages shipped with a translation of the program's own texts; English is their source.
constexpr ShippedLocale kTranslated[] = {
    {"pt", "Portuguese.lng"},
    {"es", "Spanish.lng"},
    {"fr", "French.lng"},
    {"de", "German.lng"},
};
constexpr ShippedLocale kEnglish = {"en", "English.lng"};

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

} // namespace

std::optional<LocaleLanguage> localeLanguage(const LocaleVariables& variables)
{
    // Points into variables, so nothing is copied; null after the loop means that all three were
    // empty.
    const std::string* chosen = nullptr;
    for (const std::string* value : {&variables.all, &variables.messages, &variables.lang})
        if (!value->empty()) {
            chosen = value;
            break;
        }
    if (!chosen)
        return std::nullopt;

    // language[_territory][.codeset][@modifier]
    const std::string locale = chosen->substr(0, chosen->find_first_of(".@"));
    if (locale == "C" || locale == "POSIX")
        return std::nullopt;
    const std::string language = locale.substr(0, locale.find('_'));
    // Refuses values such as "/usr/share/x" or "_BR", which name no language, instead of taking
    // them for an unlisted one.
    if (language.empty() || !std::all_of(language.begin(), language.end(), isAsciiLetter))
        return std::nullopt;

    // Only this copy is folded for the lookup: "PT_br" finds "pt", while the locale returned stays
    // "PT_br".
    std::string code = language;
    std::transform(code.begin(), code.end(), code.begin(), foldAsciiCase);
    const auto* const found =
        std::find_if(std::begin(kTranslated), std::end(kTranslated),
                     [&](const ShippedLocale& entry) { return code == entry.code; });
    // An unlisted language keeps its own locale beside the English file: "nl_NL" gives "nl_NL",
    // "en" and "English.lng".
    const ShippedLocale& shipped = found == std::end(kTranslated) ? kEnglish : *found;
    return LocaleLanguage{locale, shipped.code, shipped.languageFile};
}

} // namespace core
