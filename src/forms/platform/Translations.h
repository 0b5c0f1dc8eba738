// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/text/LocaleLanguage.h"

#include <optional>

class QObject;

namespace forms {

// The shipped language of the user's locale (LC_ALL, LC_MESSAGES, LANG; on Windows, where
// these are seldom set, the user's own language); nothing for the C or POSIX locale.
std::optional<core::LocaleLanguage> userLocaleLanguage();

// Installs the translations for language: the program's own added texts, from the translations
// shipped beside its languages, and Qt's (buttons, edit menus, the folder dialog) from Qt's
// translations folder. None for English, or with no language; one that is not found is left
// out. The translators are owner's children: deleting owner removes them again.
void installTranslations(const std::optional<core::LocaleLanguage>& language, QObject* owner);

} // namespace forms
