// SPDX-License-Identifier: GPL-3.0-or-later
// The date a message names: ISO, day-first numeric or day and month name. The first
// form found decides, even when its date does not exist.
#include "sms/ecma_regex.h"
#include "sms/sms_rules.h"

#include <QRegularExpression>

#include <array>

namespace SmsRules {

namespace {

enum class DateForm { yearMonthDay, dayMonthYear, dayMonthNameYear };

struct DatePattern
{
    QRegularExpression re;
    DateForm form;
};

const std::array<DatePattern, 3> &datePatterns()
{
    static const std::array<DatePattern, 3> list = {
        DatePattern{EcmaRegex::compile(uR"re(\b(\d{4})-(\d{2})-(\d{2})\b)re"), DateForm::yearMonthDay},
        DatePattern{EcmaRegex::compile(uR"re(\b(\d{1,2})[-/.](\d{1,2})[-/.](\d{2,4})\b)re"), DateForm::dayMonthYear},
        DatePattern{EcmaRegex::compile(uR"re(\b(\d{1,2})[-\s]([A-Za-z]{3})[a-z]*[-\s,]*(\d{2,4})\b)re"),
                    DateForm::dayMonthNameYear},
    };
    return list;
}

int monthOfName(QStringView abbreviation)
{
    static const QStringList months = QStringLiteral("jan feb mar apr may jun jul aug sep oct nov dec").split(u' ');
    return int(months.indexOf(abbreviation.toString().toLower())) + 1;
}

// Digits only, at most four of them, so the value always fits.
int number(QStringView digits)
{
    int value = 0;
    for (const QChar c : digits)
        value = value * 10 + (c.unicode() - u'0');
    return value;
}

std::optional<QDate> dateOf(int year, int month, int day)
{
    if (month < 1 || month > 12 || day < 1 || day > 31)
        return std::nullopt;
    if (year <= 99)
        year += 2000;
    // QDate refuses a day past the end of its month (31-02-24) instead of rolling over.
    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

} // namespace

std::optional<QDate> dateOf(const QString &text)
{
    for (const DatePattern &p : datePatterns()) {
        const QRegularExpressionMatch m = p.re.match(text);
        if (!m.hasMatch())
            continue;
        switch (p.form) {
        case DateForm::yearMonthDay:
            return dateOf(number(m.capturedView(1)), number(m.capturedView(2)), number(m.capturedView(3)));
        case DateForm::dayMonthYear:
            return dateOf(number(m.capturedView(3)), number(m.capturedView(2)), number(m.capturedView(1)));
        case DateForm::dayMonthNameYear:
            return dateOf(number(m.capturedView(3)), monthOfName(m.capturedView(2)), number(m.capturedView(1)));
        }
    }
    return std::nullopt;
}

} // namespace SmsRules
