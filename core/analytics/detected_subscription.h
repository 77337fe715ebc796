// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analytics/subscription_billing_period.h"
#include "time/instant.h"

#include <QDateTime>
#include <QString>

#include <optional>

// A recurring charge found in the user's expenses. A value; nothing about it is stored.
struct DetectedSubscription
{
    // The merchant key shared by the charges; what the user dismisses.
    QString key{};
    // The merchant text of the latest charge, trimmed.
    QString name{};
    QString currency{};
    // The latest charge.
    qint64 amountMinor = 0;
    // The charge before it, only when the price moved by more than 2 %.
    std::optional<qint64> previousAmountMinor{};
    BillingPeriod period = BillingPeriod::monthly;
    // Local date-time the next charge is expected at.
    QDateTime nextDate{};

    [[nodiscard]] qint64 monthlyMinor() const { return BillingPeriods::monthlyOf(period, amountMinor); }
    // The price went up at the latest charge (a drop keeps previousAmountMinor too).
    [[nodiscard]] bool priceUp() const { return previousAmountMinor && *previousAmountMinor < amountMinor; }
    // Local calendar days from now's date to nextDate's: 0 on the day, negative once passed.
    [[nodiscard]] qint64 daysUntil(Instant now) const;
};
