// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/run/EmulatorFailureWindow.h"

#include "core/files/PathNames.h"
#include "forms/platform/SystemText.h"
#include "forms/run/EmulatorFailure.h"
#include "forms/toolkit/ApplicationTitle.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStyle>
#include <QVBoxLayout>

namespace forms {
namespace {

QLabel* plainLabel(const QString& text, const char* name)
{
    auto* label = new QLabel(text);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// The emulator's last lines as it wrote them: fixed pitch, not wrapped, the end in view.
QPlainTextEdit* errorOutputView(const std::string& tail)
{
    auto* view = new QPlainTextEdit;
    view->setObjectName(QStringLiteral("errorOutput"));
    view->setReadOnly(true);
    view->setLineWrapMode(QPlainTextEdit::NoWrap);
    view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    QString text = fromSystemText(tail);
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    view->setPlainText(text);
    view->moveCursor(QTextCursor::End);
    const QFontMetrics metrics(view->font());
    view->setMinimumSize(metrics.horizontalAdvance(QLatin1Char('x')) * 72,
                         metrics.lineSpacing() * 10);
    return view;
}

} // namespace

EmulatorFailureWindow::EmulatorFailureWindow(const EmulatorFailure& failure, QWidget* owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("emulatorFailure"));
    setWindowTitle(applicationTitle());
    setWindowModality(Qt::NonModal);
    setAttribute(Qt::WA_DeleteOnClose);

    auto* icon = new QLabel;
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()
                        ->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this)
                        .pixmap(iconSize, iconSize));
    auto* texts = new QVBoxLayout;
    texts->addWidget(plainLabel(messageText(failure), "message"));
    if (!failure.errorTail.empty()) {
        texts->addWidget(plainLabel(tr("Its last messages:"), "errorOutputCaption"));
        texts->addWidget(errorOutputView(failure.errorTail));
    }
    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addLayout(texts, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);
}

QString EmulatorFailureWindow::messageText(const EmulatorFailure& failure)
{
    const QString ending = failure.signalled
                               ? tr("The emulator was ended by signal %1 (%2).")
                                     .arg(failure.number)
                                     .arg(QString::fromLocal8Bit(failure.signalName.c_str()))
                               : tr("The emulator ended with status %1.").arg(failure.number);
    const QString rom =
        failure.romPath.empty()
            ? tr("No ROM was selected.")
            : tr("ROM: %1").arg(fromSystemText(core::splitPath(failure.romPath).name));
    return ending + QLatin1Char('\n') + rom;
}

void showEmulatorFailure(QWidget* owner, const EmulatorFailure& failure)
{
    auto* window = new EmulatorFailureWindow(failure, owner);
    window->show();
}

} // namespace forms
