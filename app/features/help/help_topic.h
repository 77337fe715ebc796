// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The subjects a help sheet explains, with their titles and texts (paragraphs separated by an
// empty line). In QML: HelpTopic.Budgets, HelpTopic.title(HelpTopic.Budgets).
class HelpTopic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum Topic { Wallets, Budgets, Sync };
    Q_ENUM(Topic)

    explicit HelpTopic(QObject *parent = nullptr);

    // Empty for a value outside the enumeration.
    [[nodiscard]] Q_INVOKABLE static QString title(int topic);
    [[nodiscard]] Q_INVOKABLE static QString body(int topic);
    // The help button's tooltip: "About budgets".
    [[nodiscard]] Q_INVOKABLE static QString tooltip(int topic);
};
