// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analytics/detected_subscription.h"
#include "records/transaction_view.h"
#include "time/instant.h"

#include <QList>
#include <QSet>
#include <QString>

// Recurring charges among one wallet's `transactions`: live expenses outside the
// investment category, grouped by merchant key and currency, whose charges (one per
// local day) come at a steady interval and a steady price and have not stopped
// (the expected charge is less than a grace period overdue at `now`). Merchant keys in
// `dismissed` are left out. Earliest next charge first; equal dates keep the order in
// which their merchants first appear in `transactions`.
[[nodiscard]] QList<DetectedSubscription> detectSubscriptions(const TransactionView &transactions, Instant now,
                                                              const QSet<QString> &dismissed = {});

// What the subscriptions cost a month together (0 for none).
[[nodiscard]] qint64 monthlyTotal(const QList<DetectedSubscription> &subscriptions);
