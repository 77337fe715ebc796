// SPDX-License-Identifier: GPL-3.0-or-later
#include "category_choices.h"

#include "categories/categories.h"

#include <QColor>

CategoryChoices::CategoryChoices(QObject *parent) : QObject(parent) {}

QVariantMap CategoryChoices::entry(const Category &category)
{
    // Uses the same keys that options() extends with "current", so QML reads both kinds of map the
    // same way.
    return {{QStringLiteral("id"), category.id},
            {QStringLiteral("label"), category.label},
            {QStringLiteral("icon"), category.icon},
            {QStringLiteral("color"), colorName(category.color)}};
}

QVariantList CategoryChoices::options(const QString &currentId)
{
    QVariantList options;
    for (const Category &c : Categories::forPicking()) {
        QVariantMap option = entry(c);
        // Only an entry whose id equals currentId is marked; an id matching no category leaves
        // every entry false.
        option.insert(QStringLiteral("current"), c.id == currentId);
        options.append(option);
    }
    return options;
}

QString CategoryChoices::colorName(quint32 rgb)
{
    // fromRgb takes the value as 0xRRGGBB and ignores its top byte, and name() gives the "#rrggbb"
    // form.
    return QColor::fromRgb(rgb).name();
}
