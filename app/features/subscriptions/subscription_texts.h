// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>

// The words of the subscriptions list, in US English.
namespace SubscriptionTexts {

// When the next charge comes, from the days until it (negative once passed) and its date:
// "was due Mar 3", "due today", "due tomorrow", "due in 4 days", "next Mar 21".
[[nodiscard]] QString dueText(qint64 days, QDate date);
// Due within three days (or today): the row draws its due text as a warning.
[[nodiscard]] bool dueSoon(qint64 days);

// "Mar 3".
[[nodiscard]] QString monthDay(QDate date);

} // namespace SubscriptionTexts
