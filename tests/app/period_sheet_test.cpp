// SPDX-License-Identifier: GPL-3.0-or-later
#include "analytics/period_selection.h"
#include "ledger_fixtures.h"
#include "ui_rig.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QUrl kHost = QUrl::fromLocalFile(QStringLiteral(KOVANI_APP_TEST_QML_DIR "/PeriodsHost.qml"));

// The host page on Saturday 15 March 2025.
struct PeriodsRig
{
    // The clock is set before the host loads, so the sheet reads 15 March. sheet and selector are
    // read only when loading succeeded; each test asserts host first.
    explicit PeriodsRig(QSize size = {1240, 820}) : rig(size)
    {
        rig.clock.set(Fixtures::local(2025, 3, 15, 12));
        host = rig.loadUrl(kHost);
        if (host) {
            sheet = host->property("sheet").value<QObject *>();
            selector = host->property("selector").value<QQuickItem *>();
        }
    }

    // current and offerAllTime are set before open, so the sheet opens on them.
    void openSheet(const PeriodSelection &current, bool offerAllTime = true)
    {
        sheet->setProperty("current", QVariant::fromValue(current));
        sheet->setProperty("offerAllTime", offerAllTime);
        QMetaObject::invokeMethod(sheet, "open");
        rig.settle(50);
    }

    [[nodiscard]] bool sheetOpen() const { return sheet->property("visible").toBool(); }
    // What the sheet handed back, as the host page keeps it.
    [[nodiscard]] PeriodSelection received() const { return host->property("received").value<PeriodSelection>(); }

    UiRig rig;
    QQuickItem *host = nullptr;
    QObject *sheet = nullptr;
    QQuickItem *selector = nullptr;
};

// Both widths, both themes, with whatever `show` opens.
void shootBothWidths(PeriodsRig &p, const QString &name, const std::function<void()> &show,
                     const std::function<void()> &hide)
{
    // At each width the function shows, writes both themes as name-width, hides, then settles
    // before the next width.
    for (const QSize size : {QSize(1240, 820), QSize(800, 820)}) {
        p.rig.resize(size);
        show();
        p.rig.shotThemes(QStringLiteral("%1-%2").arg(name).arg(size.width()));
        hide();
        p.rig.settle();
    }
}

} // namespace

TEST(PeriodSheet, TappingAPresetClosesTheSheetWithIt)
{
    PeriodsRig p;
    ASSERT_TRUE(p.host);
    // The screenshots come first, and the sheet is opened again afterwards for the checks.
    shootBothWidths(
        p, QStringLiteral("period-sheet-preset"), [&] { p.openSheet(PeriodSelection(ReportPeriod::thisWeek)); },
        [&] { QMetaObject::invokeMethod(p.sheet, "close"); });
    p.openSheet(PeriodSelection(ReportPeriod::thisWeek));
    for (const char *text : {"Time period", "All time", "Everything recorded", "Today", "15 Mar 2025", "This week",
                             "10 – 16 Mar 2025", "This year", "Pick dates", "Choose a start and end date"})
        EXPECT_TRUE(p.rig.showsText(QString::fromUtf8(text))) << text;

    // The sheet is a QML object with no C++ member-function signal to point at, so the spies use
    // SIGNAL strings.
    QSignalSpy chosen(p.sheet, SIGNAL(chosen(PeriodSelection)));
    QSignalSpy dismissed(p.sheet, SIGNAL(dismissed()));
    // A preset tap emits chosen once, with no dismissal, closes the sheet, and the host receives
    // the previous month.
    p.rig.clickText(QStringLiteral("Last month"));
    EXPECT_EQ(chosen.count(), 1);
    EXPECT_EQ(dismissed.count(), 0);
    EXPECT_FALSE(p.sheetOpen());
    EXPECT_EQ(p.received(), PeriodSelection(ReportPeriod::previousMonth));

    p.openSheet(PeriodSelection(ReportPeriod::thisWeek));
    // Escape dismisses the sheet without a choice.
    QTest::keyClick(&p.rig.window, Qt::Key_Escape);
    p.rig.settle();
    EXPECT_FALSE(p.sheetOpen());
    EXPECT_EQ(dismissed.count(), 1);
    EXPECT_EQ(chosen.count(), 1);
}

TEST(PeriodSheet, PickedDatesCloseTheSheetWithACustomRangeAndACancelledPickerKeepsItOpen)
{
    PeriodsRig p;
    ASSERT_TRUE(p.host);
    const QDate start(2025, 3, 3);
    const QDate end(2025, 3, 9);
    shootBothWidths(
        p, QStringLiteral("period-sheet-custom"), [&] { p.openSheet(PeriodSelection::custom(start, end)); },
        [&] { QMetaObject::invokeMethod(p.sheet, "close"); });
    // A custom current range replaces the prompt text with its own dates.
    p.openSheet(PeriodSelection::custom(start, end));
    EXPECT_TRUE(p.rig.showsText(QStringLiteral("3 – 9 Mar 2025")));
    EXPECT_FALSE(p.rig.showsText(QStringLiteral("Choose a start and end date")));

    QSignalSpy chosen(p.sheet, SIGNAL(chosen(PeriodSelection)));
    QSignalSpy dismissed(p.sheet, SIGNAL(dismissed()));
    // The picker opens on the current range, 3 to 9 March, inside March 2025.
    p.rig.clickText(QStringLiteral("Pick dates"));
    p.rig.settle(50);
    for (const char *text : {"3 Mar 2025", "9 Mar 2025", "March 2025", "Save"})
        EXPECT_TRUE(p.rig.showsText(QString::fromUtf8(text))) << text;
    p.rig.shotThemes(QStringLiteral("period-sheet-range-picker"));
    // Cancel closes only the picker. The sheet stays open and emits nothing.
    p.rig.clickText(QStringLiteral("Cancel"));
    p.rig.settle(50);
    EXPECT_TRUE(p.sheetOpen());
    EXPECT_EQ(chosen.count(), 0);
    EXPECT_EQ(dismissed.count(), 0);

    p.rig.clickText(QStringLiteral("Pick dates"));
    p.rig.settle(50);
    // The first tap sets the start and the second the end, both in the shown March. Saving sends
    // the custom range 10–12 March and closes the sheet.
    p.rig.clickText(QStringLiteral("10"));
    p.rig.clickText(QStringLiteral("12"));
    p.rig.clickText(QStringLiteral("Save"));
    p.rig.settle(50);
    EXPECT_EQ(chosen.count(), 1);
    EXPECT_EQ(dismissed.count(), 0);
    EXPECT_FALSE(p.sheetOpen());
    EXPECT_EQ(p.received(), PeriodSelection::custom(QDate(2025, 3, 10), QDate(2025, 3, 12)));
}

TEST(PeriodSelector, ShowsItsPeriodAndChangesItThroughTheSheetWithoutAllTime)
{
    PeriodsRig p;
    ASSERT_TRUE(p.host);
    // Empty show and hide lambdas shoot the selector as it stands.
    shootBothWidths(
        p, QStringLiteral("period-selector"), [] {}, [] {});
    // The selector starts on This month.
    for (const char *text : {"This month", "1 – 31 Mar 2025"})
        EXPECT_TRUE(p.rig.showsText(QString::fromUtf8(text))) << text;

    QSignalSpy changed(p.selector, SIGNAL(chosen(PeriodSelection)));
    p.rig.click(p.selector);
    p.rig.settle(50);
    EXPECT_TRUE(p.rig.showsText(QStringLiteral("Time period")));
    // The selector's sheet is opened without All time.
    EXPECT_FALSE(p.rig.showsText(QStringLiteral("All time")));
    p.rig.shotThemes(QStringLiteral("period-selector-open"));
    // Dismissing with Escape leaves the selection and its title unchanged.
    QTest::keyClick(&p.rig.window, Qt::Key_Escape);
    p.rig.settle();
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(p.rig.showsText(QStringLiteral("This month")));

    p.rig.click(p.selector);
    p.rig.settle(50);
    p.rig.clickText(QStringLiteral("This year"));
    p.rig.settle(50);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].value<PeriodSelection>(), PeriodSelection(ReportPeriod::thisYear));
    EXPECT_EQ(p.rig.find(QStringLiteral("periodSelectorTitle"))->property("text").toString(), QStringLiteral("This year"));
    EXPECT_EQ(p.rig.find(QStringLiteral("periodSelectorDates"))->property("text").toString(),
              QStringLiteral("1 Jan – 31 Dec 2025"));

    // Setting the selection directly shows a custom range under "Custom range". A range spanning
    // two years names both years.
    p.selector->setProperty("selection",
                            QVariant::fromValue(PeriodSelection::custom(QDate(2024, 12, 29), QDate(2025, 1, 4))));
    p.rig.settle();
    EXPECT_TRUE(p.rig.showsText(QStringLiteral("Custom range")));
    EXPECT_TRUE(p.rig.showsText(QStringLiteral("29 Dec 2024 – 4 Jan 2025")));
    p.rig.shotThemes(QStringLiteral("period-selector-custom"));
}
