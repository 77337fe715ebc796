// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar_month_model.h"

#include "context/app_clock.h"

#include <QLocale>

namespace {

// A fixed English (US) locale keeps month names and formats the same whatever the device language.
QLocale english()
{
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

} // namespace

// The grid starts at the system date's month; showInitialMonth() later moves it to the chosen day
// or today.
CalendarMonthModel::CalendarMonthModel(QObject *parent) : QAbstractListModel(parent)
{
    const QDate now = QDate::currentDate();
    m_first = QDate(now.year(), now.month(), 1);
}

int CalendarMonthModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kCells;
}

QVariant CalendarMonthModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // Row n is n days after the grid's first Monday, so the 42 rows make six weeks.
    const QDate date = gridStart().addDays(index.row());
    const bool range = m_rangeMode && m_rangeStart.isValid();
    switch (role) {
    case DayRole:
        return date.day();
    case DateRole:
        return date;
    case InMonthRole:
        // Comparing months alone is enough because the 42 days never reach the same month of
        // another year.
        return date.month() == m_first.month();
    case IsTodayRole:
        return date == today();
    case SelectableRole:
        return isSelectable(date);
    case SelectedRole:
        // In range mode both ends count as selected, so a one-day range shows one selected cell.
        return m_rangeMode ? (date == m_rangeStart || date == m_rangeEnd) : date == m_selected;
    case InRangeRole:
        return range && m_rangeEnd.isValid() && date > m_rangeStart && date < m_rangeEnd;
    case RangeStartRole:
        // The start is styled as a range end only when a different end exists; when the two ends
        // are the same day, both flags stay false.
        return range && date == m_rangeStart && m_rangeEnd.isValid() && m_rangeEnd != m_rangeStart;
    case RangeEndRole:
        return range && date == m_rangeEnd && m_rangeEnd != m_rangeStart;
    default:
        return {};
    }
}

QHash<int, QByteArray> CalendarMonthModel::roleNames() const
{
    return {
        {DayRole, "day"},         {DateRole, "date"},         {InMonthRole, "inMonth"},
        {IsTodayRole, "isToday"}, {SelectableRole, "selectable"},   {SelectedRole, "selected"},
        {InRangeRole, "inRange"}, {RangeStartRole, "rangeStart"}, {RangeEndRole, "rangeEnd"},
    };
}

// Range mode reports through selectionChanged because complete() and the selected cells depend on
// it.
void CalendarMonthModel::setRangeMode(bool on)
{
    if (m_rangeMode == on)
        return;
    m_rangeMode = on;
    cellsChanged();
    Q_EMIT selectionChanged();
}

QString CalendarMonthModel::title() const
{
    return english().toString(m_first, QStringLiteral("MMMM yyyy"));
}

bool CalendarMonthModel::canGoBack() const
{
    // The shown month's 1st must lie after the minimum; with a minimum on the 1st of the shown
    // month, or on the 10th, going back is refused.
    return !m_minimum.isValid() || m_first > m_minimum;
}

bool CalendarMonthModel::canGoForward() const
{
    // Forward needs the next month's 1st within the maximum: a maximum on the 5th of next month
    // allows it, but one on the last day of this month does not.
    return !m_maximum.isValid() || m_first.addMonths(1) <= m_maximum;
}

QStringList CalendarMonthModel::weekdayLetters()
{
    return {QStringLiteral("M"), QStringLiteral("T"), QStringLiteral("W"), QStringLiteral("T"),
            QStringLiteral("F"), QStringLiteral("S"), QStringLiteral("S")};
}

void CalendarMonthModel::setMinimumDate(QDate date)
{
    if (assignDay(m_minimum, date))
        limitsWereChanged();
}

void CalendarMonthModel::setMaximumDate(QDate date)
{
    if (assignDay(m_maximum, date))
        limitsWereChanged();
}

QDate CalendarMonthModel::today() const
{
    // Without a set day, today follows the app clock, read again on each call.
    return m_today.isValid() ? m_today : AppClock::localNow(this).date();
}

void CalendarMonthModel::setToday(QDate date)
{
    if (assignDay(m_today, date))
        Q_EMIT todayChanged();
}

void CalendarMonthModel::setSelectedDate(QDate date)
{
    if (assignDay(m_selected, date))
        Q_EMIT selectionChanged();
}

void CalendarMonthModel::setRangeStart(QDate date)
{
    if (assignDay(m_rangeStart, date))
        Q_EMIT selectionChanged();
}

void CalendarMonthModel::setRangeEnd(QDate date)
{
    if (assignDay(m_rangeEnd, date))
        Q_EMIT selectionChanged();
}

QString CalendarMonthModel::selectedText() const
{
    return m_selected.isValid() ? english().toString(m_selected, QStringLiteral("ddd, d MMM yyyy"))
                                : QStringLiteral("Select a day");
}

QString CalendarMonthModel::rangeStartText() const
{
    return m_rangeStart.isValid() ? english().toString(m_rangeStart, QStringLiteral("d MMM yyyy"))
                                  : QStringLiteral("Start date");
}

QString CalendarMonthModel::rangeEndText() const
{
    return m_rangeEnd.isValid() ? english().toString(m_rangeEnd, QStringLiteral("d MMM yyyy"))
                                : QStringLiteral("End date");
}

bool CalendarMonthModel::complete() const
{
    if (!m_rangeMode)
        return isSelectable(m_selected);
    return isSelectable(m_rangeStart) && isSelectable(m_rangeEnd) && m_rangeStart <= m_rangeEnd;
}

QDate CalendarMonthModel::gridStart() const
{
    // dayOfWeek runs 1 (Monday) to 7, so a month starting on a Wednesday starts the grid 2 days
    // earlier; at most 6 + 31 = 37 days are needed, within 42.
    return m_first.addDays(1 - m_first.dayOfWeek());
}

bool CalendarMonthModel::isSelectable(QDate date) const
{
    // An invalid date is never selectable, so complete() stays false until a day is chosen.
    return date.isValid() && (!m_minimum.isValid() || date >= m_minimum) && (!m_maximum.isValid() || date <= m_maximum);
}

void CalendarMonthModel::showMonth(int year, int month)
{
    // Adding months to the 1st of January lets month 0 become last December and 13 become next
    // January; previousMonth() and nextMonth() depend on this at year ends.
    const QDate first = QDate(year, 1, 1).addMonths(month - 1);
    if (!first.isValid() || first == m_first)
        return;
    m_first = first;
    cellsChanged();
    Q_EMIT monthChanged();
}

void CalendarMonthModel::previousMonth()
{
    if (canGoBack())
        showMonth(m_first.year(), m_first.month() - 1);
}

void CalendarMonthModel::nextMonth()
{
    if (canGoForward())
        showMonth(m_first.year(), m_first.month() + 1);
}

void CalendarMonthModel::showInitialMonth()
{
    QDate shown = m_rangeMode ? m_rangeStart : m_selected;
    if (!shown.isValid())
        shown = today();
    // Clamping keeps the first month shown inside the limits even when the chosen day or today
    // lies outside them.
    shown = clampToLimits(shown);
    showMonth(shown.year(), shown.month());
    // "Today" may have moved on since the dialog was last open.
    if (!m_today.isValid())
        cellsChanged();
}

void CalendarMonthModel::pick(QDate date)
{
    if (!isSelectable(date))
        return;
    if (!m_rangeMode) {
        setSelectedDate(date);
        return;
    }
    // A pick starts a new range when there is no start, when a full range is set, or when it falls
    // before the start; otherwise it sets the end, and a pick on the start gives a one-day range.
    if (!m_rangeStart.isValid() || m_rangeEnd.isValid() || date < m_rangeStart) {
        m_rangeStart = date;
        m_rangeEnd = QDate();
    } else {
        m_rangeEnd = date;
    }
    // The fields are written directly here, not through assignDay, so the cells are refreshed by
    // hand.
    cellsChanged();
    Q_EMIT selectionChanged();
}

void CalendarMonthModel::pickCell(int row)
{
    // Rows outside 0..41 are ignored.
    if (row >= 0 && row < kCells)
        pick(gridStart().addDays(row));
}

// Returns whether the day changed; every change refreshes all cells, and the caller emits the
// matching property signal.
bool CalendarMonthModel::assignDay(QDate &field, QDate date)
{
    if (field == date)
        return false;
    field = date;
    cellsChanged();
    return true;
}

void CalendarMonthModel::limitsWereChanged()
{
    // The limits decide the arrows and whether the chosen days may be confirmed.
    Q_EMIT limitsChanged();
    Q_EMIT monthChanged();
    Q_EMIT selectionChanged();
}

void CalendarMonthModel::cellsChanged()
{
    // Every role of all 42 cells is marked changed, since limits, today or selection can change
    // any cell.
    Q_EMIT dataChanged(index(0), index(kCells - 1));
}

QDate CalendarMonthModel::clampToLimits(QDate date) const
{
    // The minimum is checked first, so if it lies after the maximum the minimum wins.
    if (m_minimum.isValid() && date < m_minimum)
        return m_minimum;
    if (m_maximum.isValid() && date > m_maximum)
        return m_maximum;
    return date;
}
