// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/toolkit/SearchText.h"

#include "forms/platform/SystemText.h"

#include <algorithm>

namespace forms {
namespace {

// Folds text and file names into one form for comparing. Names in pure ASCII bytes are lowered
// directly, without decoding; others are decoded and go through searchText. Both ways must fold
// ASCII letters alike, or a typed text would miss a name.
bool isAscii(std::string_view bytes)
{
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

QString loweredAscii(std::string_view bytes)
{
    // The loop must write one character for each byte, as nothing else fills this buffer; it
    // relies on isAscii having passed.
    QString text(qsizetype(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes)
        *out++ = QLatin1Char(c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c);
    return text;
}

} // namespace

QString searchText(QStringView text)
{
    const bool ascii =
        std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (ascii)
        return text.toString().toLower();
    // Splits "ô" into "o" and a combining mark, which the loop then drops.
    const QString decomposed = text.toString().normalized(QString::NormalizationForm_D);
    QString kept;
    kept.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        const QChar::Category category = c.category();
        if (category != QChar::Mark_NonSpacing && category != QChar::Mark_SpacingCombining &&
            category != QChar::Mark_Enclosing)
            kept += c;
    }
    return kept.toCaseFolded();
}

QString searchTextOfName(std::string_view name)
{
    return isAscii(name) ? loweredAscii(name) : searchText(fromSystemText(name));
}

} // namespace forms
