// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

// The comparable form of a merchant text: lower-case ASCII letters and digits in words
// separated by single spaces, without a trailing run of numbers (terminal or store ids),
// so that "Zepto 1234", "ZEPTO" and "zepto." are one merchant. May be empty.
// Cheap enough to call for every transaction of a screen rebuild: no regular
// expression, and repeated texts come from a small per-thread cache.
[[nodiscard]] QString merchantKey(const QString &text);

// Whether two merchant keys may name the same merchant: equal, or one inside the other
// ("amazon" and "amazon pay"). An empty key says nothing about the merchant, so it
// does not stand in the way of a match.
[[nodiscard]] bool merchantKeysMatch(QStringView a, QStringView b);
