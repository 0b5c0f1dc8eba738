// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/toolkit/FormFont.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>
#include <QWidget>

#include <utility>

namespace forms {
namespace {

QString formFamily()
{
    return QStringLiteral("MS Sans Serif");
}

// Qt looks for a family the machine lacks, and for the fonts to fall back on from it, before it
// tries a substitute, once for every size and weight asked for: about a twentieth of the start-up
// to the first paint. A window that asks for the forms' font is given the stand-in by name as soon
// as it sets that font, before any of its controls lays out text.
class StandInFont : public QObject
{
public:
    StandInFont(QString family, QObject* parent) : QObject(parent), family_(std::move(family)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::FontChange || !watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (window->isWindow() && window->font().families() == QStringList{formFamily()}) {
            QFont font = window->font();
            font.setFamilies({family_});
            window->setFont(font);
        }
        return false;
    }

private:
    QString family_;
};

} // namespace

void installFontFallbacks()
{
    const QStringList standIns{QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                               QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(formFamily(), standIns);
    if (!qApp || QFontDatabase::hasFamily(formFamily()))
        return;
    for (const QString& family : standIns) {
        if (QFontDatabase::hasFamily(family)) {
            qApp->installEventFilter(new StandInFont(family, qApp));
            return;
        }
    }
}

} // namespace forms
