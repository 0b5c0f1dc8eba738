// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextEdit>

namespace forms {

// The last lines a program wrote, as it wrote them: read-only, fixed pitch, not wrapped. It asks
// for the room its text needs, up to kColumns by kLines, and shows the last line once it has its
// size, and again after each resize while it is scrolled to the end.
class OutputTailView : public QPlainTextEdit
{
public:
    static constexpr int kColumns = 80;
    static constexpr int kLines = 20;

    explicit OutputTailView(const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showLastLine();
};

} // namespace forms
