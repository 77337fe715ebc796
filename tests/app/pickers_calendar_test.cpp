// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/pickers/calendar_month_model.h"
#include "features/pickers/time_picker_state.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

namespace {

QDate cellDate(const CalendarMonthModel &model, int row)
{
    return model.index(row).data(CalendarMonthModel::DateRole).toDate();
}

// The row is the date's distance from the grid start, so only dates inside the 42 shown cells are
// valid. For March 2025 the grid starts 24 Feb, so 15 March is row 19.
bool cellFlag(const CalendarMonthModel &model, QDate date, CalendarMonthModel::Role role)
{
    const int row = int(model.gridStart().daysTo(date));
    return model.index(row).data(role).toBool();
}

// gridStart is the Monday the grid begins on, firstRow is day 1's offset from it, and days is the
// month's length.
struct MonthCase
{
    int year;
    int month;
    const char *title;
    QDate gridStart;
    int firstRow; // where day 1 stands
    int days;
};

class CalendarMonthLayout : public testing::TestWithParam<MonthCase>
{
};

} // namespace

TEST_P(CalendarMonthLayout, LaysTheMonthOutInMondayFirstWeeks)
{
    const MonthCase c = GetParam();
    CalendarMonthModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.showMonth(c.year, c.month);

    EXPECT_EQ(model.title(), QString::fromUtf8(c.title));
    // The grid always has 42 cells, six Monday-first weeks of seven days.
    EXPECT_EQ(model.rowCount(), 42);
    EXPECT_EQ(cellDate(model, 0), c.gridStart);
    EXPECT_EQ(cellDate(model, 0).dayOfWeek(), 1);
    EXPECT_EQ(cellDate(model, c.firstRow), QDate(c.year, c.month, 1));
    // For March 2025, 5 + 31 − 1 = 35, so row 36 is 1 April and outside the month.
    const int lastRow = c.firstRow + c.days - 1;
    EXPECT_EQ(model.index(lastRow).data(CalendarMonthModel::DayRole).toInt(), c.days);
    EXPECT_TRUE(model.index(lastRow).data(CalendarMonthModel::InMonthRole).toBool());
    EXPECT_FALSE(model.index(lastRow + 1).data(CalendarMonthModel::InMonthRole).toBool());
    // Only a month that does not start on a Monday has leading days from the month before.
    if (c.firstRow > 0) {
        EXPECT_FALSE(model.index(c.firstRow - 1).data(CalendarMonthModel::InMonthRole).toBool());
    }
}

// The cases cover a month starting on Monday (row 0) and one starting on Sunday (row 6). March
// 2025 needs six weeks, and the two Februaries show 29 days in a leap year and 28 otherwise.
INSTANTIATE_TEST_SUITE_P(
    Months, CalendarMonthLayout,
    testing::Values(MonthCase{2025, 9, "September 2025", QDate(2025, 9, 1), 0, 30},   // starts on a Monday
                    MonthCase{2025, 6, "June 2025", QDate(2025, 5, 26), 6, 30},        // starts on a Sunday
                    MonthCase{2025, 3, "March 2025", QDate(2025, 2, 24), 5, 31},       // six weeks needed
                    MonthCase{2024, 2, "February 2024", QDate(2024, 1, 29), 3, 29},    // leap year
                    MonthCase{2026, 2, "February 2026", QDate(2026, 1, 26), 6, 28}));

TEST(CalendarMonthModel, LimitsDisableDaysAndNavigation)
{
    CalendarMonthModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setMinimumDate(QDate(2025, 3, 10));
    model.setMaximumDate(QDate(2025, 3, 20));
    model.showMonth(2025, 3);

    // With the limits inside March, March is the only month that may be shown, so both directions
    // are off.
    EXPECT_FALSE(model.canGoBack());
    EXPECT_FALSE(model.canGoForward());
    for (const auto &[date, selectable] : {std::pair{QDate(2025, 3, 9), false}, {QDate(2025, 3, 10), true},
                                           {QDate(2025, 3, 20), true}, {QDate(2025, 3, 21), false}})
        EXPECT_EQ(cellFlag(model, date, CalendarMonthModel::SelectableRole), selectable) << qPrintable(date.toString());

    // A day before the minimum cannot be picked, and leaves nothing selected.
    model.pick(QDate(2025, 3, 9));
    EXPECT_FALSE(model.selectedDate().isValid());
    EXPECT_FALSE(model.complete());
    // Both moves are refused, so the month stays 3.
    model.nextMonth();
    model.previousMonth();
    EXPECT_EQ(model.month(), 3);

    // A day chosen outside the limits opens at the nearest month that may be shown.
    model.setMaximumDate(QDate(2025, 5, 31));
    // A selected day beyond the maximum opens on the latest allowed month, May. That out-of-range
    // day does not make the choice complete.
    model.setSelectedDate(QDate(2025, 8, 2));
    model.showInitialMonth();
    EXPECT_EQ(model.month(), 5);
    EXPECT_TRUE(model.canGoBack());
    EXPECT_FALSE(model.canGoForward());
    EXPECT_FALSE(model.complete());
}

TEST(CalendarMonthModel, NavigatesAcrossYearsUpToTheFirstAllowedMonth)
{
    CalendarMonthModel model;
    model.setMinimumDate(QDate(2015, 1, 1));
    model.showMonth(2015, 2);
    EXPECT_TRUE(model.canGoBack());
    // January 2015 is the first allowed month, so moving back from it does nothing. Moving forward
    // from December 2024 rolls into January 2025.
    model.previousMonth();
    EXPECT_EQ(model.title(), QStringLiteral("January 2015"));
    EXPECT_FALSE(model.canGoBack());
    model.previousMonth();
    EXPECT_EQ(model.title(), QStringLiteral("January 2015"));
    model.showMonth(2024, 12);
    model.nextMonth();
    EXPECT_EQ(model.title(), QStringLiteral("January 2025"));
}

TEST(CalendarMonthModel, ChoosesOneDayAndMarksToday)
{
    CalendarMonthModel model;
    model.setToday(QDate(2025, 3, 15));
    // With no day selected, the initial month is the one holding today.
    model.showInitialMonth();
    EXPECT_EQ(model.title(), QStringLiteral("March 2025"));
    EXPECT_EQ(model.selectedText(), QStringLiteral("Select a day"));
    EXPECT_TRUE(cellFlag(model, QDate(2025, 3, 15), CalendarMonthModel::IsTodayRole));
    EXPECT_FALSE(cellFlag(model, QDate(2025, 3, 14), CalendarMonthModel::IsTodayRole));

    // 3 March is row 7 of a grid that starts 24 Feb.
    model.pickCell(int(model.gridStart().daysTo(QDate(2025, 3, 3))));
    EXPECT_EQ(model.selectedDate(), QDate(2025, 3, 3));
    EXPECT_EQ(model.selectedText(), QStringLiteral("Mon, 3 Mar 2025"));
    EXPECT_TRUE(model.complete());
    EXPECT_TRUE(cellFlag(model, QDate(2025, 3, 3), CalendarMonthModel::SelectedRole));
    // A single-day choice sets the selected flag only, never the in-range flag.
    EXPECT_FALSE(cellFlag(model, QDate(2025, 3, 3), CalendarMonthModel::InRangeRole));
}

TEST(CalendarMonthModel, RangeTapsSetStartThenEndAndRestartBeforeTheStart)
{
    CalendarMonthModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setRangeMode(true);
    // In range mode, before any tap, both ends show their placeholder text.
    model.showMonth(2025, 3);
    EXPECT_EQ(model.rangeStartText(), QStringLiteral("Start date"));
    EXPECT_EQ(model.rangeEndText(), QStringLiteral("End date"));

    model.pick(QDate(2025, 3, 10));
    EXPECT_FALSE(model.complete());
    model.pick(QDate(2025, 3, 14));
    EXPECT_TRUE(model.complete());
    EXPECT_EQ(model.rangeStartText(), QStringLiteral("10 Mar 2025"));
    EXPECT_EQ(model.rangeEndText(), QStringLiteral("14 Mar 2025"));

    using R = CalendarMonthModel;
    struct Cell
    {
        int day;
        bool selected, inRange, start, end;
    };
    // Both ends are selected and carry their own start or end flag. Days between them are in range
    // only, and days outside have no flags.
    for (const Cell &c : {Cell{9, false, false, false, false}, Cell{10, true, false, true, false},
                          Cell{12, false, true, false, false}, Cell{14, true, false, false, true},
                          Cell{15, false, false, false, false}}) {
        const QDate d(2025, 3, c.day);
        EXPECT_EQ(cellFlag(model, d, R::SelectedRole), c.selected) << c.day;
        EXPECT_EQ(cellFlag(model, d, R::InRangeRole), c.inRange) << c.day;
        EXPECT_EQ(cellFlag(model, d, R::RangeStartRole), c.start) << c.day;
        EXPECT_EQ(cellFlag(model, d, R::RangeEndRole), c.end) << c.day;
    }

    // A third tap begins a new range; so does a second tap before the start.
    model.pick(QDate(2025, 3, 20));
    EXPECT_EQ(model.rangeStart(), QDate(2025, 3, 20));
    EXPECT_FALSE(model.rangeEnd().isValid());
    EXPECT_FALSE(model.complete());
    model.pick(QDate(2025, 3, 5));
    EXPECT_EQ(model.rangeStart(), QDate(2025, 3, 5));
    EXPECT_FALSE(model.rangeEnd().isValid());

    // One day on its own is a whole range, drawn as a single chosen day.
    model.pick(QDate(2025, 3, 5));
    EXPECT_TRUE(model.complete());
    EXPECT_TRUE(cellFlag(model, QDate(2025, 3, 5), R::SelectedRole));
    EXPECT_FALSE(cellFlag(model, QDate(2025, 3, 5), R::RangeStartRole));
    EXPECT_FALSE(cellFlag(model, QDate(2025, 3, 5), R::RangeEndRole));
}

TEST(TimePickerState, ReadsAndSetsTheTwelveHourWheels)
{
    struct Case
    {
        int hour, minute;
        int hour12;
        bool pm;
        const char *text;
    };
    TimePickerState state;
    // Midnight reads as 12 AM and noon as 12 PM, so hour12 runs from 1 to 12, never 0.
    for (const Case &c : {Case{0, 0, 12, false, "12:00 AM"}, Case{9, 5, 9, false, "9:05 AM"},
                          Case{12, 30, 12, true, "12:30 PM"}, Case{23, 59, 11, true, "11:59 PM"}}) {
        state.setHour(c.hour);
        state.setMinute(c.minute);
        EXPECT_EQ(state.hour12(), c.hour12) << c.text;
        EXPECT_EQ(state.pm(), c.pm) << c.text;
        EXPECT_EQ(state.text(), QString::fromLatin1(c.text));
    }

    state.setHour(13);
    // setHour12 keeps the current half of the day: 13 is PM, so 12 gives 12, and switching to AM
    // gives 0. Likewise 7 PM gives 19.
    state.setHour12(12);
    EXPECT_EQ(state.hour(), 12);
    state.setPm(false);
    EXPECT_EQ(state.hour(), 0);
    state.setHour12(7);
    state.setPm(true);
    EXPECT_EQ(state.hour(), 19);
    // Out-of-range values are held at the limits: hour 25 becomes 23 and minute −3 becomes 0.
    state.setHour(25);
    state.setMinute(-3);
    EXPECT_EQ(state.hour(), 23);
    EXPECT_EQ(state.minute(), 0);
    // Minute labels are two digits, so index 5 reads "05".
    EXPECT_EQ(TimePickerState::minuteLabels().at(5), QStringLiteral("05"));
}
