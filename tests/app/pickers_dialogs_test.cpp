// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/pickers/calendar_month_model.h"
#include "scoped_time_zone.h"
#include "ui_rig.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Drives the date, range and time pickers of one QML host page through a UI rig, checking what
// each dialog shows, which clicks and keys accept or dismiss it, and what value reaches the host.
// PickersRig loads the host and reads the three pickers and the receiving CalendarMonthModel from
// its properties. Tests set picker properties before calling open, which only invokes the QML
// method by name and then settles. shootBothWidths leaves the picker closed, so a test reopens it
// before checking text. The last test repeats a pick under several time zones to check that the
// date survives the trip through QML.
const QUrl kHost = QUrl::fromLocalFile(QStringLiteral(KOVANI_APP_TEST_QML_DIR "/PickersHost.qml"));

// The host page and its pickers, "today" being the rig's 15 December 2026.
struct PickersRig
{
    explicit PickersRig(QSize size = {1240, 820}) : rig(size)
    {
        host = rig.loadUrl(kHost);
        // If loading fails, host and every picker pointer stay null; each test asserts on host
        // before touching them.
        if (host) {
            date = host->property("datePicker").value<QObject *>();
            range = host->property("rangePicker").value<QObject *>();
            time = host->property("timePicker").value<QObject *>();
            // The cast gives null if the host property does not hold a CalendarMonthModel, and the
            // later selectedDate and range checks would then dereference null.
            received = host->property("received").value<CalendarMonthModel *>();
        }
    }

    void open(QObject *picker)
    {
        // The call is made by name, so a rename of the QML method fails quietly here; settling
        // afterwards gives the popup time to show before text is checked.
        QMetaObject::invokeMethod(picker, "open");
        rig.settle(50);
    }

    UiRig rig;
    QQuickItem *host = nullptr;
    QObject *date = nullptr;
    QObject *range = nullptr;
    QObject *time = nullptr;
    CalendarMonthModel *received = nullptr;
};

// Each dialog at both widths, in both themes.
void shootBothWidths(PickersRig &p, QObject *picker, const QString &name)
{
    // Wide first, then narrow, so the rig is left 800 wide and every later open in the same test
    // runs at that width.
    for (const QSize size : {QSize(1240, 820), QSize(800, 820)}) {
        p.rig.resize(size);
        p.open(picker);
        // Gives shot names such as "pickers-date-1240" and "pickers-date-800".
        p.rig.shotThemes(QStringLiteral("%1-%2").arg(name).arg(size.width()));
        // Closing before the next size makes each shot start from a freshly opened dialog.
        QMetaObject::invokeMethod(picker, "close");
        p.rig.settle();
    }
}

} // namespace

TEST(PickerDialogs, DatePickerShowsTheMonthAndHandsBackThePickedDay)
{
    PickersRig p;
    ASSERT_TRUE(p.host);
    p.date->setProperty("title", QStringLiteral("Transaction date"));
    p.date->setProperty("minimumDate", QDate(2015, 1, 1));
    // The maximum is the rig's "today", so later December days cannot be picked.
    p.date->setProperty("maximumDate", QDate(2026, 12, 15));
    p.date->setProperty("selectedDate", QDate(2026, 12, 9));
    shootBothWidths(p, p.date, QStringLiteral("pickers-date"));
    p.open(p.date);
    // "Wed, 9 Dec 2026" is the header for the preset selectedDate, and "December 2026" is the
    // month grid's title.
    for (const char *text : {"Transaction date", "Wed, 9 Dec 2026", "December 2026", "Cancel", "OK"})
        EXPECT_TRUE(p.rig.showsText(QString::fromUtf8(text))) << text;

    // The spies are made after the shots, so the opens and closes in shootBothWidths are not
    // counted.
    QSignalSpy accepted(p.date, SIGNAL(accepted(QDateTime)));
    QSignalSpy rejected(p.date, SIGNAL(rejected()));
    // Clicking the day cell labelled 12 moves the header to the new day before anything is
    // accepted.
    p.rig.clickText(QStringLiteral("12"));
    EXPECT_TRUE(p.rig.showsText(QStringLiteral("Sat, 12 Dec 2026")));
    p.rig.clickText(QStringLiteral("18")); // after the latest day: nothing happens
    EXPECT_TRUE(p.rig.showsText(QStringLiteral("Sat, 12 Dec 2026")));
    // Accepting closes the dialog, which the missing month title below confirms.
    p.rig.click(p.rig.find(QStringLiteral("pickerAccept")));
    EXPECT_EQ(accepted.count(), 1);
    EXPECT_EQ(rejected.count(), 0);
    // The host copies the accepted value into received, so that is where the pick is read back.
    EXPECT_EQ(p.received->selectedDate(), QDate(2026, 12, 12));
    EXPECT_FALSE(p.rig.showsText(QStringLiteral("December 2026")));

    p.open(p.date);
    // Cancel and Escape each add one rejected emission and never an accepted one; the counts of 1
    // and 2 are cumulative across both opens.
    p.rig.clickText(QStringLiteral("Cancel"));
    EXPECT_EQ(rejected.count(), 1);
    p.open(p.date);
    // The key goes to the window, where it reaches the open popup.
    QTest::keyClick(&p.rig.window, Qt::Key_Escape);
    p.rig.settle();
    EXPECT_EQ(rejected.count(), 2);
    EXPECT_EQ(accepted.count(), 1);
}

TEST(PickerDialogs, RangePickerSavesOnlyACompleteRange)
{
    PickersRig p;
    ASSERT_TRUE(p.host);
    p.range->setProperty("minimumDate", QDate(2015, 1, 1));
    p.range->setProperty("maximumDate", QDate(2026, 12, 15));
    p.range->setProperty("startDate", QDate(2026, 12, 1));
    p.range->setProperty("endDate", QDate(2026, 12, 9));
    shootBothWidths(p, p.range, QStringLiteral("pickers-range"));
    p.open(p.range);
    for (const char *text : {"1 Dec 2026", "9 Dec 2026", "December 2026", "Save"})
        EXPECT_TRUE(p.rig.showsText(QString::fromUtf8(text))) << text;

    QSignalSpy accepted(p.range, SIGNAL(accepted(QDateTime, QDateTime)));
    QQuickItem *save = p.rig.find(QStringLiteral("pickerAccept"));
    // The first click after a complete 1 to 9 December range starts a new range at 11, so the
    // dialog asks for the end date and Save stays disabled.
    p.rig.clickText(QStringLiteral("11"));
    EXPECT_TRUE(p.rig.showsText(QStringLiteral("End date")));
    EXPECT_FALSE(save->isEnabled());
    p.rig.shot(QStringLiteral("pickers-range-open-end-light"));
    // 14 completes the range 11 to 14 December, which enables Save.
    p.rig.clickText(QStringLiteral("14"));
    EXPECT_TRUE(save->isEnabled());
    p.rig.click(save);
    EXPECT_EQ(accepted.count(), 1);
    EXPECT_EQ(p.received->rangeStart(), QDate(2026, 12, 11));
    EXPECT_EQ(p.received->rangeEnd(), QDate(2026, 12, 14));
}

TEST(PickerDialogs, TimePickerShowsTwelveHourTimeAndHandsBackTheTwentyFourHourOne)
{
    PickersRig p;
    ASSERT_TRUE(p.host);
    // The time is set in 24-hour form; 14:35 shows as "2:35 PM".
    p.time->setProperty("hour", 14);
    p.time->setProperty("minute", 35);
    shootBothWidths(p, p.time, QStringLiteral("pickers-time"));
    p.open(p.time);
    for (const char *text : {"Transaction time", "2:35 PM", "Cancel", "OK"})
        EXPECT_TRUE(p.rig.showsText(QString::fromUtf8(text))) << text;

    // The period wheel is set directly instead of scrolled; index 0 turns the display to AM, and
    // settling lets the text update.
    p.rig.find(QStringLiteral("periodWheel"))->setProperty("currentIndex", 0);
    p.rig.settle();
    EXPECT_TRUE(p.rig.showsText(QStringLiteral("2:35 AM")));
    p.rig.clickText(QStringLiteral("OK"));
    // "2:35 AM" comes back in 24-hour form as hour 2, minute 35.
    EXPECT_EQ(p.host->property("receivedHour").toInt(), 2);
    EXPECT_EQ(p.host->property("receivedMinute").toInt(), 35);
}

// A day handed through QML stays the same calendar day in every zone, also on the days the
// clocks change.
TEST(PickerDialogs, PickedDayKeepsItsDateAcrossTimeZones)
{
    struct Case
    {
        const char *zone;
        QDate day;
    };
    // Clock-change days in 2025 for London, New York (spring and autumn) and Auckland, plus
    // Kolkata, which has no clock changes.
    for (const Case &c : {Case{"Europe/London", QDate(2025, 3, 30)}, Case{"America/New_York", QDate(2025, 3, 9)},
                          Case{"America/New_York", QDate(2025, 11, 2)}, Case{"Asia/Kolkata", QDate(2025, 1, 1)},
                          Case{"Pacific/Auckland", QDate(2025, 4, 6)}}) {
        // The zone is set before the rig is built, so a fresh rig and QML engine run wholly under
        // it in each pass.
        ScopedTimeZone zone(c.zone);
        PickersRig p;
        ASSERT_TRUE(p.host);
        p.date->setProperty("selectedDate", c.day);
        p.open(p.date);
        // Accepting without clicking a day must hand back the preset date unchanged.
        p.rig.click(p.rig.find(QStringLiteral("pickerAccept")));
        EXPECT_EQ(p.received->selectedDate(), c.day) << c.zone;

        p.range->setProperty("startDate", c.day);
        // The range spans the changing day and the next one, so both ends are checked under the
        // zone.
        p.range->setProperty("endDate", c.day.addDays(1));
        p.open(p.range);
        p.rig.click(p.rig.find(QStringLiteral("pickerAccept")));
        EXPECT_EQ(p.received->rangeStart(), c.day) << c.zone;
        EXPECT_EQ(p.received->rangeEnd(), c.day.addDays(1)) << c.zone;
    }
}
