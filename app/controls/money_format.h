// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Money as text for QML: the ledger's own formatting of minor units, so screens never format
// amounts themselves.
class MoneyFormat : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit MoneyFormat(QObject *parent = nullptr);

    // "₹1,23,456.78", "+$12.50" with showSign. A code outside the catalogue gives
    // "Unknown currency <code>" rather than a number that would read as the wrong amount.
    [[nodiscard]] Q_INVOKABLE static QString format(qint64 minor, const QString &code, bool showSign = false);
    // The short form for tiles and chart axes: "₹1.5K".
    [[nodiscard]] Q_INVOKABLE static QString compact(qint64 minor, const QString &code);
    [[nodiscard]] Q_INVOKABLE static QString axisTick(qint64 minor, const QString &code);
};
