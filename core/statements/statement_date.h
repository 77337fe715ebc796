// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QStringView>

#include <optional>

// Whether a file writes the day or the month first in dates such as 03/04/2024.
enum class DateOrder { dayFirst, monthFirst };

// The calendar dates of bank statements and other programs' exports: 2024-12-31,
// 20241231, 31.12.2024, 12/31/2024, 12/31'24 (Quicken's apostrophe year), 8/ 1/97,
// 31 Dec 2024, Dec 31, 2024, 31-Dec-24; a time after the date is ignored. Two-digit
// years 50-99 are 19xx and 00-49 20xx. A year written first always means year, month, day.
namespace StatementDate {

// The date `text` names, reading day and month in `order` where the text leaves it
// open; none for a form not listed above or a day that does not exist.
[[nodiscard]] std::optional<QDate> parse(QStringView text, DateOrder order);

// Learns the order of one file from its dates: day first when any date's first number
// is above 12, else month first when any date's second number is; with neither, day
// first for dates written with dots (31.12. is never month first), else month first.
class OrderEvidence
{
public:
    void add(QStringView text);
    [[nodiscard]] DateOrder order() const;

private:
    bool m_firstAbove12 = false;
    bool m_secondAbove12 = false;
    bool m_dotted = false;
};

[[nodiscard]] QString orderName(DateOrder order); // "dmy", "mdy"
[[nodiscard]] std::optional<DateOrder> orderFromName(QStringView name);

} // namespace StatementDate
