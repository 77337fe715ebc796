// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "categories/category.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The categories a user picks from, for QML lists: CategoryChoices.options("food").
class CategoryChoices : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit CategoryChoices(QObject *parent = nullptr);

    // {id, label, icon, color, current} in picking order ("Other" last).
    [[nodiscard]] Q_INVOKABLE static QVariantList options(const QString &currentId);
    // {id, label, icon, color} of one category.
    [[nodiscard]] static QVariantMap entry(const Category &category);
    // "#rrggbb" of a catalogue colour, as QML takes colours.
    [[nodiscard]] static QString colorName(quint32 rgb);
};
