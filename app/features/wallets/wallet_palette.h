// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/record_limits.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The colour pairs a wallet's colour index points into, one for each of the
// RecordLimits::walletColours (any stored index has one: it wraps). The first colour of a pair is the wallet's colour; the pair makes the
// gradient of the colour chooser. In QML: WalletPalette.color(i), WalletPalette.deep(i).
class WalletPalette : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int count READ count CONSTANT)

public:
    explicit WalletPalette(QObject *parent = nullptr);

    [[nodiscard]] static constexpr int count() { return RecordLimits::walletColours; }
    [[nodiscard]] Q_INVOKABLE static QColor color(int index);
    [[nodiscard]] Q_INVOKABLE static QColor deep(int index);
    // The palette slot an index falls in; negative indexes wrap too.
    [[nodiscard]] static int slot(int index);
};
