// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// The local date and time a transaction happened, as the form edits it: whole days change,
// the time of day stays.
class FormDate
{
public:
    FormDate() = delete;

    // Medium form in the program's English locale: "Mar 3, 2025".
    [[nodiscard]] static QString label(const QDate &day);
    // Local `when` moved to `day`, keeping its hour and minute.
    [[nodiscard]] static QDateTime onDay(const QDateTime &when, const QDate &day);
    // The picker reaches back to 1 January ten years before `today`'s year.
    [[nodiscard]] static QDate firstPickable(const QDate &today) { return QDate(today.year() - 10, 1, 1); }
};
