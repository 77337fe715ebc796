// SPDX-License-Identifier: GPL-3.0-or-later
// The Reports page: its sections over a year of spending and over an empty wallet, the
// totals card's views, the calendar, the comparison with a new and a dropped category, the
// hand-over of a request, "PDF" on Investments, and the tabs from the keyboard.
#include "context/reports_request.h"
#include "explorer/explorer_model.h"
#include "features/reports/category_comparison_model.h"
#include "features/reports/reports_page_model.h"
#include "features/reports/spending_calendar_model.h"
#include "features/reports/totals_breakdown_model.h"
#include "features/reports/trends_model.h"
#include "ledger_fixtures.h"
#include "page_stack_rig.h"
#include "qml_warnings.h"
#include "shell/shell_controller.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using Fixtures::local;

namespace {

// Exercises the Reports section pushed onto a page stack, either over a seeded year of
// transactions or over an empty wallet, with the clock fixed at 18:00 on 15 December 2025.
// ReportsScreen seeds the store, pushes the section and reaches each card's model through its
// "model" property. Its QmlWarnings member collects warnings from construction onward, and
// pageWarnings filters them by file path. Tests change tabs by click, by keyboard or by a shell
// request, then compare what the page, the card models and the stack depth report. The last two
// tests check ReportsRequest parsing and TotalsBreakdownModel's starting view without QML.
const QString kSection = QStringLiteral("shell/sections/ReportsSection.qml");

// A year of varied spending up to Monday 15 December 2025: salary each month, eight
// categories on a steady rhythm, an investment, a refund, a large one-off in July, one
// expense in dollars, "health" only in November (dropped in December) and "education"
// only in December (new).
void seedYear(FinanceStore &store, const QString &wallet)
{
    // Transactions are gathered and added in one call at the end.
    QList<Transaction> list;
    // Each entry defaults to an INR expense; salary, refund and the dollar entry override this.
    auto add = [&](qint64 amount, Instant at, const char *category, TransactionType type = TransactionType::expense,
                   const char *currency = "INR") {
        list << Fixtures::transaction(wallet, amount, at, type, QString::fromLatin1(category), QString::fromLatin1(currency));
    };
    const char *const categories[] = {"food", "groceries", "transport", "shopping", "bills", "entertainment", "subscriptions", "travel"};
    for (int month = 1; month <= 12; ++month) {
        add(8500000, local(2025, month, 1, 9), "salary", TransactionType::income);
        add(500000, local(2025, month, 5, 10), "investments");
        // The loop visits odd days 1 to 27 in most months and only 1 to 15 in December, up to
        // "today".
        for (int day = 1; day <= (month == 12 ? 15 : 28); day += 2) {
            // The category follows day plus month: December 1 gives (1 + 12) % 8 = 5,
            // entertainment, at 13:00 for 40000 + 45000 + 1300 = 86300.
            const int c = (day + month) % 8;
            // This leaves loop days 1, 5, 7, 11, 13 and 15; with education on the 8th, December
            // has seven days of INR spending, which the calendar test counts.
            if (month == 12 && (day == 3 || day == 9))
                continue; // a few quiet days this month
            add(40000 + 9000 * c + 1300 * day, local(2025, month, day, 8 + c), categories[c]);
        }
    }
    // A single large July expense on top of the monthly rhythm.
    add(6500000, local(2025, 7, 19, 15), "travel");
    // The refund on the 12th falls on a day with no expense.
    add(120000, local(2025, 12, 12, 11), "shopping", TransactionType::refund);
    // Health only in November and education only in December feed the comparison test's dropped
    // and new badges.
    add(350000, local(2025, 11, 20, 10), "health");
    add(280000, local(2025, 12, 8, 10), "education");
    // The one non-INR expense, which the page leaves out and reports through reportsExcluded.
    add(4500, local(2025, 12, 10, 10), "food", TransactionType::expense, "USD");
    store.addTransactions(list);
}

struct ReportsScreen
{
    explicit ReportsScreen(bool seeded = true)
    {
        // The clock is set before the section loads, so "this month" means December 2025 from the
        // first frame.
        p.rig.clock.set(local(2025, 12, 15, 18));
        const QString wallet = p.rig.store->addWallet(QStringLiteral("INR"), QStringLiteral("Main")).id;
        if (seeded)
            seedYear(*p.rig.store, wallet);
        // The section is pushed after seeding, so its models see the full store when they load.
        section = p.rig.push(kSection);
        p.rig.settle(200);
    }

    // Gives null if the section's model is not a ReportsPageModel.
    ReportsPageModel *page() const { return qobject_cast<ReportsPageModel *>(section->property("model").value<QObject *>()); }

    template <typename Model>
    Model *modelOf(const char *card) const
    {
        // A card that is not found, or whose model is of another type, gives null.
        QObject *item = p.rig.findObject(QString::fromLatin1(card));
        return item ? qobject_cast<Model *>(item->property("model").value<QObject *>()) : nullptr;
    }

    void showSection(int index)
    {
        // Tab object names carry the section number, so reportsTab0 is Overview.
        p.rig.click(p.rig.find(QStringLiteral("reportsTab%1").arg(index)));
        p.rig.settle(400);
    }

    // The whole page, light and dark, at both widths: the window is made as tall as the
    // page's content so that every card shows.
    void shoot(const QString &name)
    {
        QObject *scroller = p.rig.findObject(QStringLiteral("reportsScroller"));
        for (const int width : {1240, 800}) {
            // The window is first made very tall so the scroller lays out all its content before
            // contentHeight is read; 2400 is used only when no scroller is found.
            p.rig.resize({width, 3200});
            p.rig.settle(300);
            const int content = scroller ? int(scroller->property("contentHeight").toReal()) : 2400;
            // The 80 pixels of extra height leave room beneath the last card.
            p.rig.resize({width, content + 80});
            p.rig.settle(300);
            p.rig.shotThemes(QStringLiteral("reports-%1-%2").arg(name).arg(width));
        }
        // Restores the default size so later clicks in the same test run at the usual layout.
        p.rig.resize({1240, 820});
        p.rig.settle(100);
    }

    // What the page's own files warned about (binding and polish loops among them).
    QStringList pageWarnings() const
    {
        // Only warnings from the reports and explorer QML paths count, so warnings from elsewhere
        // do not fail these checks.
        return warnings.matching(QStringLiteral("/features/reports/")) + warnings.matching(QStringLiteral("/explorer/"));
    }

    // Declared before the rig, so it is in place before any QML loads and is removed only after
    // the rig is gone.
    QmlWarnings warnings;
    // Mutable so const helpers can call the rig's non-const methods.
    mutable PageStackRig p;
    QQuickItem *section = nullptr;
};

} // namespace

TEST(ReportsPage, EverySectionOverAYear)
{
    ReportsScreen s;
    ASSERT_TRUE(s.section);
    ReportsPageModel *page = s.page();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->section(), int(ReportsSections::Overview));
    EXPECT_EQ(page->period(), PeriodSelection(ReportPeriod::thisMonth));
    // The overview shows four tiles for the month.
    EXPECT_EQ(page->tiles().size(), 4);
    EXPECT_TRUE(s.p.rig.find(QStringLiteral("reportsExcluded"))) << "the dollar expense is left out, and said so";

    auto *totals = s.modelOf<TotalsBreakdownModel>("totalsCard");
    ASSERT_TRUE(totals);
    EXPECT_EQ(totals->view(), int(TotalsBreakdownModel::Daily)) << "half a month of data: days";
    EXPECT_EQ(totals->figures().first().toMap().value(u"label"_qs), u"Total spent"_qs);
    auto *calendar = s.modelOf<SpendingCalendarModel>("calendarCard");
    ASSERT_TRUE(calendar);
    EXPECT_EQ(calendar->month(), QDate(2025, 12, 1));
    // The heading's text is compared with the model's title straight after loading, without extra
    // settling.
    EXPECT_EQ(s.p.rig.find(QStringLiteral("calendarTitle"))->property("text").toString(), calendar->title())
        << "the month heading shows from the first frame";
    s.shoot(QStringLiteral("overview"));

    s.showSection(ReportsSections::Categories);
    EXPECT_EQ(page->section(), int(ReportsSections::Categories));
    auto *explorer = s.modelOf<ExplorerModel>("reportsExplorer");
    ASSERT_TRUE(explorer) << "the spending explorer sits on the Categories tab";
    EXPECT_TRUE(s.p.rig.find(QStringLiteral("reportsExplorer"))->isVisible());
    // The explorer starts on the page's period and follows it; the period is set back to this
    // month so the following cards are checked on December.
    EXPECT_EQ(explorer->period(), page->period());
    EXPECT_FALSE(explorer->empty());
    page->setPeriod(PeriodSelection(ReportPeriod::thisYear));
    s.p.rig.settle(100);
    EXPECT_EQ(explorer->period(), PeriodSelection(ReportPeriod::thisYear)) << "the explorer follows the page's period";
    page->setPeriod(PeriodSelection(ReportPeriod::thisMonth));
    s.p.rig.settle(100);
    auto *categoryTotals = s.modelOf<TotalsBreakdownModel>("categoryTotalsCard");
    ASSERT_TRUE(categoryTotals);
    EXPECT_EQ(categoryTotals->view(), int(TotalsBreakdownModel::Category));
    // The monthly "investments" expenses fill the invested figures.
    EXPECT_FALSE(categoryTotals->invested().isEmpty());
    s.shoot(QStringLiteral("categories"));

    s.showSection(ReportsSections::Trends);
    auto *weekday = s.p.rig.findObject(QStringLiteral("weekdayCard"));
    ASSERT_TRUE(weekday);
    EXPECT_TRUE(s.p.rig.find(QStringLiteral("weekdaySentence")));
    EXPECT_TRUE(s.p.rig.find(QStringLiteral("monthlyStacked")));
    s.shoot(QStringLiteral("trends"));

    s.showSection(ReportsSections::Investments);
    // The Investments tab has no period selector.
    EXPECT_FALSE(s.p.rig.find(QStringLiteral("reportsPeriod"))) << "investments are all time";
    EXPECT_TRUE(s.p.rig.find(QStringLiteral("investmentTiles")));
    s.shoot(QStringLiteral("investments"));
    // Checked after every tab has been shown and shot, so a loop on any tab would show up here.
    EXPECT_EQ(s.pageWarnings(), QStringList());
}

TEST(ReportsPage, EmptyWalletSaysSoInEverySection)
{
    // Only the wallet exists, with no transactions.
    ReportsScreen s(false);
    ASSERT_TRUE(s.section);
    EXPECT_TRUE(s.p.rig.find(QStringLiteral("totalsEmpty")));
    EXPECT_TRUE(s.p.rig.find(QStringLiteral("stackedEmpty")));
    s.shoot(QStringLiteral("empty-overview"));
    s.showSection(ReportsSections::Categories);
    EXPECT_TRUE(s.p.rig.find(QStringLiteral("comparisonEmpty")));
    s.shoot(QStringLiteral("empty-categories"));
    s.showSection(ReportsSections::Trends);
    EXPECT_TRUE(s.p.rig.find(QStringLiteral("weekdayEmpty")));
    s.shoot(QStringLiteral("empty-trends"));
    s.showSection(ReportsSections::Investments);
    EXPECT_TRUE(s.p.rig.find(QStringLiteral("noInvestments")));
    EXPECT_EQ(s.pageWarnings(), QStringList());
}

TEST(ReportsPage, ARequestShowsItsPeriodOnTheOverview)
{
    ReportsScreen s;
    ShellController shell;
    // The shell is handed to the section before any request is sent.
    s.section->setProperty("shell", QVariant::fromValue(&shell));
    // Starting on Trends shows that the request, not the starting tab, decides where the page
    // lands.
    s.showSection(ReportsSections::Trends);
    const PeriodSelection lastMonth(ReportPeriod::previousMonth);
    shell.openReports(QVariant::fromValue(ReportsRequest(lastMonth, ReportsSections::Trends)));
    s.p.rig.settle(300);
    EXPECT_EQ(s.page()->section(), int(ReportsSections::Overview)) << "a request lands on the Overview";
    EXPECT_EQ(s.page()->period(), lastMonth);
    EXPECT_EQ(s.modelOf<TotalsBreakdownModel>("totalsCard")->period(), lastMonth);
    // The previous month moves the calendar to November.
    EXPECT_EQ(s.modelOf<SpendingCalendarModel>("calendarCard")->month(), QDate(2025, 11, 1));

    // The same request again, after moving away, is taken again; a map from older callers too.
    s.showSection(ReportsSections::Categories);
    shell.openReports(QVariant::fromValue(ReportsRequest(lastMonth, ReportsSections::Trends)));
    s.p.rig.settle(100);
    EXPECT_EQ(s.page()->section(), int(ReportsSections::Overview));
    // An older-style map with a numeric period and a section name; only the period is checked
    // here.
    shell.openReports(QVariantMap{{u"period"_qs, int(ReportPeriod::thisYear)}, {u"section"_qs, u"trends"_qs}});
    s.p.rig.settle(100);
    EXPECT_EQ(s.page()->period(), PeriodSelection(ReportPeriod::thisYear));
}

TEST(ReportsRequest, ReadsWhatTheShellCarries)
{
    const PeriodSelection year(ReportPeriod::thisYear);
    struct Case
    {
        QVariant value;
        PeriodSelection period;
        int section;
    };
    // Numbers and names pick a period and a section when the parser knows them; an unknown name
    // such as "calendar", an out-of-range section such as 9, or an empty value falls back to the
    // default period and Overview.
    const Case cases[] = {
        {QVariant::fromValue(ReportsRequest(year, ReportsSections::Trends)), year, ReportsSections::Trends},
        {QVariant::fromValue(year), year, ReportsSections::Overview},
        {QVariantMap{{u"period"_qs, QVariant::fromValue(year)}, {u"section"_qs, 1}}, year, ReportsSections::Categories},
        {QVariantMap{{u"period"_qs, 4}, {u"section"_qs, u"investments"_qs}}, PeriodSelection(ReportPeriod::previousMonth),
         ReportsSections::Investments},
        {QVariantMap{{u"period"_qs, u"lastMonth"_qs}, {u"section"_qs, u"calendar"_qs}}, PeriodSelection(), ReportsSections::Overview},
        {QVariantMap{{u"section"_qs, 9}}, PeriodSelection(), ReportsSections::Overview},
        {QVariant(), PeriodSelection(), ReportsSections::Overview},
    };
    for (const Case &c : cases) {
        const ReportsRequest request = ReportsRequest::from(c.value);
        EXPECT_EQ(request.period(), c.period) << c.value.toString().toStdString();
        EXPECT_EQ(request.section(), c.section) << c.value.toString().toStdString();
    }
}

TEST(ReportsPage, PdfExportsThePeriodOrAllTimeOnInvestments)
{
    ReportsScreen s;
    QObject *runner = s.p.rig.findObject(QStringLiteral("reportsExportRunner"));
    ASSERT_TRUE(runner);
    // The export uses the page's period on Overview and all time on Investments.
    EXPECT_EQ(s.page()->exportPeriod(), PeriodSelection(ReportPeriod::thisMonth));
    s.showSection(ReportsSections::Investments);
    EXPECT_EQ(s.page()->exportPeriod(), PeriodSelection(ReportPeriod::allTime));
    QSignalSpy asked(runner, SIGNAL(saveLocationRequested(QString, QString, QString)));
    s.p.rig.click(s.p.rig.find(QStringLiteral("reportsPdf")));
    // Waits up to 60 seconds while processing events, until the runner asks where to save.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !asked.isEmpty(); }, 60000));
    // The second argument names the format, and the third is a suggested file name whose "-all"
    // suffix marks the all-time period.
    EXPECT_EQ(asked.first().at(1).toString(), u"pdf"_qs);
    EXPECT_TRUE(asked.first().at(2).toString().endsWith(u"-all.pdf"_qs)) << asked.first().at(2).toString().toStdString();
    // The request is answered with an empty URL, and events settle before the screen is torn down.
    QMetaObject::invokeMethod(runner, "chooseLocation", Q_ARG(QUrl, QUrl()));
    s.p.rig.settle(100);
}

TEST(ReportsPage, TabsAndViewsTakeTheKeyboard)
{
    ReportsScreen s;
    QQuickItem *first = s.p.rig.find(QStringLiteral("reportsTab0"));
    ASSERT_TRUE(first);
    // The first tab takes focus so the arrow keys go to the tab row.
    first->forceActiveFocus(Qt::TabFocusReason);
    s.p.press(Qt::Key_Right);
    EXPECT_EQ(s.page()->section(), int(ReportsSections::Categories));
    // From Categories, Left goes to Overview and then wraps to Investments, the last of the four
    // tabs.
    s.p.press(Qt::Key_Left);
    s.p.press(Qt::Key_Left);
    EXPECT_EQ(s.page()->section(), int(ReportsSections::Investments)) << "wraps round";
    s.p.press(Qt::Key_Right);
    EXPECT_EQ(s.page()->section(), int(ReportsSections::Overview));
    QQuickItem *monthly = s.p.rig.find(QStringLiteral("totalsTab1"));
    ASSERT_TRUE(monthly);
    monthly->forceActiveFocus(Qt::TabFocusReason);
    // Space on the focused monthly tab picks the Monthly view.
    s.p.press(Qt::Key_Space);
    EXPECT_EQ(s.modelOf<TotalsBreakdownModel>("totalsCard")->view(), int(TotalsBreakdownModel::Monthly));
    // Tab moves focus to the next view tab, and Return picks Yearly.
    s.p.press(Qt::Key_Tab);
    s.p.press(Qt::Key_Return);
    EXPECT_EQ(s.modelOf<TotalsBreakdownModel>("totalsCard")->view(), int(TotalsBreakdownModel::Yearly));
}

TEST(ReportsPage, CalendarMovesByMonthAndOpensADay)
{
    ReportsScreen s;
    auto *calendar = s.modelOf<SpendingCalendarModel>("calendarCard");
    ASSERT_TRUE(calendar);
    // December is the current month, so there is no next month to move to.
    EXPECT_FALSE(calendar->canGoNext());
    EXPECT_FALSE(s.p.rig.find(QStringLiteral("calendarNext"))->isEnabled());
    // Spending on seven of the fifteen days so far; a refund alone leaves a day without spending.
    EXPECT_TRUE(calendar->summary().endsWith(u" spent · 8 no-spend days"_qs)) << calendar->summary().toStdString();
    // Day 20 lies after today, the 15th.
    QQuickItem *future = s.p.rig.find(QStringLiteral("calendarDay20"));
    ASSERT_TRUE(future);
    EXPECT_FALSE(future->isEnabled()) << "no taps on days to come";

    // Moving back to November makes a next month available again.
    s.p.rig.click(s.p.rig.find(QStringLiteral("calendarPrevious")));
    EXPECT_EQ(calendar->month(), QDate(2025, 11, 1));
    EXPECT_TRUE(calendar->canGoNext());
    s.p.rig.click(s.p.rig.find(QStringLiteral("calendarNext")));
    EXPECT_EQ(calendar->month(), QDate(2025, 12, 1));
    // The card is scrolled into view before the shot.
    s.p.rig.reveal(s.p.rig.find(QStringLiteral("calendarCard")));
    s.p.rig.shotThemes(QStringLiteral("reports-calendar-1240"));

    const int before = s.p.depth();
    // Tapping a past day pushes one page whose header shows that date.
    s.p.rig.click(s.p.rig.find(QStringLiteral("calendarDay5")));
    s.p.rig.settle(400);
    EXPECT_EQ(s.p.depth(), before + 1);
    EXPECT_TRUE(s.p.rig.showsText(u"Fri, 5 Dec 2025"_qs));
}

TEST(ReportsPage, ComparisonShowsNewAndDroppedCategories)
{
    ReportsScreen s;
    s.showSection(ReportsSections::Categories);
    auto *comparison = s.modelOf<CategoryComparisonModel>("comparisonCard");
    ASSERT_TRUE(comparison);
    QString education;
    QString health;
    // Each row is a map; the badge text is read from a nested map under "badge".
    for (const QVariant &row : comparison->rows()) {
        const QVariantMap map = row.toMap();
        if (map.value(u"categoryId"_qs) == u"education"_qs)
            education = map.value(u"badge"_qs).toMap().value(u"text"_qs).toString();
        if (map.value(u"categoryId"_qs) == u"health"_qs)
            health = map.value(u"badge"_qs).toMap().value(u"text"_qs).toString();
    }
    EXPECT_EQ(education, u"New"_qs);
    // Health fell from November's spending to nothing in December, a full drop.
    EXPECT_EQ(health, u"▼ 100%"_qs);
    s.p.rig.reveal(s.p.rig.find(QStringLiteral("comparisonCard")));
    s.p.rig.shotThemes(QStringLiteral("reports-comparison-1240"));

    // Under all time, the card shows its all-time state instead.
    s.page()->setPeriod(PeriodSelection(ReportPeriod::allTime));
    s.p.rig.settle(200);
    EXPECT_TRUE(s.p.rig.find(QStringLiteral("comparisonAllTime")));
}

TEST(ReportsPage, TotalsRowsExpandAndOpenTheirTransactions)
{
    ReportsScreen s;
    // December has only eight days with spending; the year has more rows than the list shows.
    s.page()->setPeriod(PeriodSelection(ReportPeriod::thisYear));
    s.p.rig.settle(200);
    auto *totals = s.modelOf<TotalsBreakdownModel>("totalsCard");
    ASSERT_TRUE(totals);
    // The year view needs more than ten rows, so the list is cut short and offers "Show all".
    ASSERT_GT(totals->rows().size(), 10);
    QQuickItem *showAll = s.p.rig.find(QStringLiteral("totalsShowAll"));
    ASSERT_TRUE(showAll);
    EXPECT_EQ(showAll->property("text").toString(), u"Show all %1"_qs.arg(totals->rows().size()));
    s.p.rig.click(showAll);
    EXPECT_TRUE(totals->expanded());
    EXPECT_EQ(showAll->property("text").toString(), u"Show less"_qs);
    // Picking the Monthly view collapses the list again.
    s.p.rig.click(s.p.rig.find(QStringLiteral("totalsTab1")));
    EXPECT_FALSE(totals->expanded()) << "picking a view collapses the list";

    const int before = s.p.depth();
    // Clicking the first row by its title pushes the drill-down page.
    const QString title = totals->rows().first().toMap().value(u"title"_qs).toString();
    s.p.rig.clickText(title);
    s.p.rig.settle(400);
    EXPECT_EQ(s.p.depth(), before + 1);
    EXPECT_TRUE(s.p.rig.find(QStringLiteral("transactionsDrillDown")));
}

TEST(TotalsBreakdownModel, StartsOnTheViewTheRangeSuggests)
{
    struct Case
    {
        int days;
        int view;
    };
    // Boundary pairs: up to 31 days starts Daily, 32 to 1098 starts Monthly, and 1099 or more
    // starts Yearly.
    for (const Case c : {Case{31, TotalsBreakdownModel::Daily}, Case{32, TotalsBreakdownModel::Monthly},
                         Case{1098, TotalsBreakdownModel::Monthly}, Case{1099, TotalsBreakdownModel::Yearly}}) {
        Fixtures::Ledger ledger(local(2025, 12, 15, 18));
        const QString wallet = ledger.store->addWallet(QStringLiteral("INR"), QStringLiteral("Main")).id;
        const QDate last(2025, 12, 10);
        // first = last + 1 - days makes the range exactly that many days inclusive; 31 gives 10
        // November to 10 December 2025.
        const QDate first = last.addDays(1 - c.days);
        // One transaction at each end, so the data spans the whole range.
        ledger.store->addTransactions({Fixtures::transaction(wallet, 100, local(first.year(), first.month(), first.day())),
                                       Fixtures::transaction(wallet, 100, local(last.year(), last.month(), last.day()))});
        TotalsBreakdownModel model;
        model.setPeriod(PeriodSelection::custom(first, last));
        model.setStore(ledger.store.get());
        EXPECT_EQ(model.view(), c.view) << c.days << " days";
        // A view picked by hand is kept when the period changes afterwards.
        model.setView(TotalsBreakdownModel::Category);
        model.setPeriod(PeriodSelection(ReportPeriod::thisYear));
        EXPECT_EQ(model.view(), int(TotalsBreakdownModel::Category)) << "a picked view outlives the period";
    }
}
