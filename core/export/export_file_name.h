// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analytics/period_selection.h"

#include <QDateTime>
#include <QString>

// The suggested name of an export: "kovani-" + the wallet's slug + "-" + the period +
// "." + extension, e.g. kovani-my-salary-account-2025-03.csv or
// kovani-wallet-2025-01-01-to-2025-12-31.pdf ("all" for all time).
[[nodiscard]] QString exportFileName(const QString &walletName, const PeriodSelection &selection,
                                     const QDateTime &now, const QString &extension);

// A wallet name as lower-case letters, digits and single dashes; "wallet" when nothing is left.
[[nodiscard]] QString exportSlug(const QString &walletName);
