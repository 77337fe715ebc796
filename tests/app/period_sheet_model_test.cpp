// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/periods/period_sheet_model.h"
#include "ledger_fixtures.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Row holds a row's title, subtitle and marked role values.
struct Row
{
    QString title;
    QString subtitle;
    bool marked;
};

// rows reads every row through the model's roles, in display order.
QList<Row> rows(const PeriodSheetModel &model)
{
    QList<Row> out;
    for (int i = 0; i < model.rowCount(); ++i) {
        const QModelIndex index = model.index(i);
        out << Row{index.data(PeriodSheetModel::TitleRole).toString(), index.data(PeriodSheetModel::SubtitleRole).toString(),
                   index.data(PeriodSheetModel::MarkedRole).toBool()};
    }
    return out;
}

// A sheet opened on Saturday 15 March 2025.
struct Sheet
{
    // The clock is attached before begin, because begin reads the time once, as
    // ReadsNowOnceWhenItOpens shows.
    Sheet()
    {
        model.setClock(&clock);
        model.begin();
    }

    FixedClock clock{Fixtures::local(2025, 3, 15, 12)};
    PeriodSheetModel model;
    // In Fatal mode the tester aborts on any item-model contract break. It is declared after the
    // model, so it is destroyed first.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

const QString kChooseDates = QStringLiteral("Choose a start and end date");

} // namespace

TEST(PeriodSheetModel, ListsThePresetsWithTheirDatesAndAllTimeOnlyWhenOffered)
{
    Sheet s;
    // Weeks run Monday to Sunday, so 15 March falls in 10–16 March. "Last 3 months" includes the
    // current month: 1 Jan – 31 Mar.
    const QList<std::pair<QString, QString>> presets{
        {QStringLiteral("Today"), QStringLiteral("15 Mar 2025")},
        {QStringLiteral("This week"), QStringLiteral("10 – 16 Mar 2025")},
        {QStringLiteral("This month"), QStringLiteral("1 – 31 Mar 2025")},
        {QStringLiteral("Last month"), QStringLiteral("1 – 28 Feb 2025")},
        {QStringLiteral("Last 3 months"), QStringLiteral("1 Jan – 31 Mar 2025")},
        {QStringLiteral("This year"), QStringLiteral("1 Jan – 31 Dec 2025")},
    };
    for (const bool offer : {false, true}) {
        s.model.setOfferAllTime(offer);
        auto expected = presets;
        // When offered, All time goes at the top, ahead of the presets.
        if (offer)
            expected.prepend({QStringLiteral("All time"), QStringLiteral("Everything recorded")});
        const QList<Row> shown = rows(s.model);
        ASSERT_EQ(shown.size(), expected.size()) << offer;
        for (qsizetype i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i].title, expected[i].first);
            EXPECT_EQ(shown[i].subtitle, expected[i].second);
        }
    }
}

TEST(PeriodSheetModel, MarksThePresetOrPickDatesAndPreparesTheRangePicker)
{
    struct Case
    {
        PeriodSelection current;
        QString markedRow; // empty: no preset marked
        bool pickDatesMarked;
        QString pickDatesSubtitle;
        QDate pickerStart, pickerEnd;
    };
    // A preset marks its own row, leaves Pick dates unmarked with the prompt text, and opens the
    // picker at 1 March to 15 March. A custom range marks Pick dates instead, shows its dates, and
    // seeds the picker with them; a one-day range shows a single date.
    const Case cases[] = {
        {PeriodSelection(ReportPeriod::thisWeek), QStringLiteral("This week"), false, kChooseDates, QDate(2025, 3, 1),
         QDate(2025, 3, 15)},
        {PeriodSelection(ReportPeriod::allTime), QStringLiteral("All time"), false, kChooseDates, QDate(2025, 3, 1),
         QDate(2025, 3, 15)},
        {PeriodSelection::custom(QDate(2025, 3, 3), QDate(2025, 3, 9)), QString(), true, QStringLiteral("3 – 9 Mar 2025"),
         QDate(2025, 3, 3), QDate(2025, 3, 9)},
        {PeriodSelection::custom(QDate(2024, 12, 29), QDate(2024, 12, 29)), QString(), true,
         QStringLiteral("29 Dec 2024"), QDate(2024, 12, 29), QDate(2024, 12, 29)},
    };
    Sheet s;
    // All time is offered so the allTime case has a row to mark.
    s.model.setOfferAllTime(true);
    for (const Case &c : cases) {
        s.model.setCurrent(c.current);
        QStringList marked;
        for (const Row &row : rows(s.model))
            if (row.marked)
                marked << row.title;
        // An empty markedRow means no preset row may be marked.
        EXPECT_EQ(marked, c.markedRow.isEmpty() ? QStringList() : QStringList{c.markedRow}) << qPrintable(c.pickDatesSubtitle);
        EXPECT_EQ(s.model.pickDatesMarked(), c.pickDatesMarked);
        EXPECT_EQ(s.model.pickDatesSubtitle(), c.pickDatesSubtitle);
        EXPECT_EQ(s.model.pickerStart(), c.pickerStart);
        EXPECT_EQ(s.model.pickerEnd(), c.pickerEnd);
        EXPECT_EQ(s.model.pickerMinimum(), QDate(2015, 1, 1));
        // The picker's bounds are 1 Jan 2015 to the day the sheet opened.
        EXPECT_EQ(s.model.pickerMaximum(), QDate(2025, 3, 15));
    }
}

TEST(PeriodSheetModel, ReadsNowOnceWhenItOpens)
{
    Sheet s;
    // Moving the clock after begin changes nothing until begin runs again, which then reads 2
    // April and starts the picker at 1 April.
    s.clock.set(Fixtures::local(2025, 4, 2, 9));
    EXPECT_EQ(rows(s.model).first().subtitle, QStringLiteral("15 Mar 2025"));
    EXPECT_EQ(s.model.pickerMaximum(), QDate(2025, 3, 15));
    s.model.begin();
    EXPECT_EQ(rows(s.model).first().subtitle, QStringLiteral("2 Apr 2025"));
    EXPECT_EQ(s.model.pickerStart(), QDate(2025, 4, 1));
}

TEST(PeriodSheetModel, EndsWithOneChoiceOrADismissal)
{
    Sheet s;
    QSignalSpy chosen(&s.model, &PeriodSheetModel::chosen);
    QSignalSpy dismissed(&s.model, &PeriodSheetModel::dismissed);

    // A row hands back the selection it stands for.
    const QModelIndex thisYear = s.model.index(5);
    ASSERT_EQ(thisYear.data(PeriodSheetModel::TitleRole).toString(), QStringLiteral("This year"));
    s.model.choose(thisYear.data(PeriodSheetModel::SelectionRole).value<PeriodSelection>());
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen[0][0].value<PeriodSelection>(), PeriodSelection(ReportPeriod::thisYear));
    // Finishing after a choice does not count as a dismissal.
    s.model.finish();
    EXPECT_EQ(dismissed.count(), 0);

    // Days picked in reverse come back in order.
    s.model.begin();
    // The end date comes before the start, and the model hands the range back swapped into order.
    s.model.chooseCustom(QDate(2025, 3, 9), QDate(2025, 3, 3));
    ASSERT_EQ(chosen.count(), 2);
    EXPECT_EQ(chosen[1][0].value<PeriodSelection>(), PeriodSelection::custom(QDate(2025, 3, 3), QDate(2025, 3, 9)));

    // A range confirmed after the sheet has gone changes nothing.
    s.model.begin();
    s.model.finish();
    EXPECT_EQ(dismissed.count(), 1);
    s.model.chooseCustom(QDate(2025, 3, 1), QDate(2025, 3, 2));
    s.model.choose(PeriodSelection(ReportPeriod::today));
    EXPECT_EQ(chosen.count(), 2);
}

TEST(PeriodSheetModel, FollowsItsCurrentSelection)
{
    Sheet s;
    QSignalSpy changed(&s.model, &PeriodSheetModel::currentChanged);
    s.model.setCurrent(PeriodSelection(ReportPeriod::today));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(rows(s.model).first().marked);
    // Setting the same selection again leaves currentChanged unemitted.
    s.model.setCurrent(PeriodSelection(ReportPeriod::today));
    EXPECT_EQ(changed.count(), 1) << "the same selection again changes nothing";
}
