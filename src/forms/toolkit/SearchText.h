// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <string_view>

namespace forms {

// A text as a search compares it: letter case folded and accents dropped (decomposed, the
// combining marks left out), so "pôle" is found by "POLE". Pure ASCII, most names, only has its
// letters lowered.
QString searchText(QStringView text);
// The same of a file name in the file system's bytes.
QString searchTextOfName(std::string_view name);

} // namespace forms
