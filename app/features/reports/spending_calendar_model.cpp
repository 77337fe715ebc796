// SPDX-License-Identifier: GPL-3.0-or-later
#include "spending_calendar_model.h"

#include "analytics/newest_first_slice.h"
#include "analytics/spending_calendar.h"
#include "money/money.h"
#include "time/text_locale.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// The compact amount without its currency: a cell is too small for the symbol.
QString bareCompact(qint64 minor, const QString &currency)
{
    // The class keeps digits, '.', ',' and the letters K, k, L, M, C and r; everything else,
    // currency symbols and spaces included, is removed, so a compact "₹1.2K" becomes "1.2K".
    static const QRegularExpression notKept(QStringLiteral("[^0-9.,KkLMCr]"));
    return Money::compact(minor, currency).remove(notKept);
}

} // namespace

SpendingCalendarModel::SpendingCalendarModel(QObject *parent) : ReportCardModel(parent) {}

// A new start date jumps to the first of its month, which rebuilds; an invalid date is stored and
// announced but leaves the month shown.
void SpendingCalendarModel::setStartDate(QDate date)
{
    if (m_startDate == date)
        return;
    m_startDate = date;
    Q_EMIT startDateChanged();
    if (date.isValid())
        showMonth(QDate(date.year(), date.month(), 1));
}

QString SpendingCalendarModel::title() const
{
    // The title stays empty until the first build or a start date sets the month.
    return m_month.isValid() ? textLocale().toString(m_month, QStringLiteral("MMMM yyyy")) : QString();
}

bool SpendingCalendarModel::canGoNext() const
{
    // Next is allowed only while the shown month is before the first of today's month.
    return m_month.isValid() && m_today.isValid() && m_month < QDate(m_today.year(), m_today.month(), 1);
}

void SpendingCalendarModel::moveBy(int months)
{
    // Before the first build neither date is set, so the arrows do nothing.
    if (!m_month.isValid() || !m_today.isValid())
        return;
    showMonth(calendarMonthAfter(m_month, months, m_today));
}

void SpendingCalendarModel::showMonth(QDate first)
{
    // Showing the month already shown skips the signal and the rebuild.
    if (m_month == first)
        return;
    m_month = first;
    Q_EMIT monthChanged();
    rebuild();
}

void SpendingCalendarModel::clear()
{
    assign(m_days, {}, this, &SpendingCalendarModel::daysChanged);
}

void SpendingCalendarModel::build(const QDateTime &now, const TransactionView &transactions)
{
    const QDate today = now.date();
    const QDate thisMonth(today.year(), today.month(), 1);
    // Without a start the card opens on this month; a start later than today (a custom range
    // ahead) still opens on a month that can be reached. The month is in place before the
    // change is told, so the title never reads empty.
    const QDate shown = m_month.isValid() ? std::min(m_month, thisMonth) : thisMonth;
    // Today is tracked as well, so canGoNext and the title refresh when the clock crosses into a
    // new month.
    if (m_today != today || m_month != shown) {
        m_today = today;
        m_month = shown;
        Q_EMIT monthChanged();
    }
    const CalendarMonth month = spendingCalendar(
        currency(), m_month, today, newestFirstSlice(transactions, PeriodRange::monthRange(m_month.year(), m_month.month())));
    QVariantList days;
    days.reserve(month.days.size());
    for (const CalendarDay &d : month.days) {
        const QString date = textLocale().toString(d.date, QStringLiteral("MMM d"));
        days.append(QVariantMap{
            {QStringLiteral("day"), d.date.day()},
            {QStringLiteral("heat"), d.heat},
            {QStringLiteral("spent"), d.netSpend > 0},
            {QStringLiteral("amount"), d.netSpend > 0 ? bareCompact(d.netSpend, currency()) : QString()},
            {QStringLiteral("future"), d.future},
            {QStringLiteral("today"), d.date == today},
            {QStringLiteral("tappable"), d.count > 0 && !d.future},
            {QStringLiteral("announce"), date + QStringLiteral(": ")
                                             + (d.netSpend > 0 ? Money::format(d.netSpend, currency())
                                                               : QStringLiteral("no spending"))},
            {QStringLiteral("title"), textLocale().toString(d.date, QStringLiteral("ddd, d MMM yyyy"))},
            {QStringLiteral("period"), QVariant::fromValue(PeriodSelection::custom(d.date, d.date))}});
    }
    // The singular is used only for exactly one no-spend day; zero reads "0 no-spend days".
    const QString summary = Money::format(month.total, currency()) + QStringLiteral(" spent · ")
                            + QString::number(month.noSpendDays)
                            + (month.noSpendDays == 1 ? QStringLiteral(" no-spend day") : QStringLiteral(" no-spend days"));
    bool changed = false;
    // The summary, leading blanks and days share one daysChanged, sent only when any of them
    // moved.
    if (m_summary != summary || m_leadingBlanks != month.leadingBlanks || m_days != days) {
        m_summary = summary;
        m_leadingBlanks = month.leadingBlanks;
        m_days = std::move(days);
        changed = true;
    }
    if (changed)
        Q_EMIT daysChanged();
}
