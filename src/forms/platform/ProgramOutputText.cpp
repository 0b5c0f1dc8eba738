// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/platform/ProgramOutputText.h"

#ifdef _WIN32
#include "core/text/WideText.h"

#include <QByteArray>

#include <string>
#else
#include "forms/platform/SystemText.h"
#endif

namespace forms {

QString fromProgramOutput(std::string_view bytes)
{
#ifdef _WIN32
    QString text;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t newline = bytes.find('\n', start);
        const std::size_t end = newline == std::string_view::npos ? bytes.size() : newline + 1;
        const QByteArray line(bytes.data() + start, qsizetype(end - start));
        // Valid UTF-8 reads back as the same bytes; a byte of a code page becomes U+FFFD.
        const QString asUtf8 = QString::fromUtf8(line);
        text += asUtf8.toUtf8() == line
                    ? asUtf8
                    : QString::fromStdString(core::ansiCodePageToUtf8(line.toStdString()));
        start = end;
    }
    return text;
#else
    return fromSystemText(bytes);
#endif
}

} // namespace forms
