// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/report_command.h"

#include "analytics/elapsed_days.h"
#include "analytics/ledger_summary.h"
#include "analytics/monthly_trend.h"
#include "analytics/period_kpis.h"
#include "analytics/period_text.h"
#include "analytics/spending_breakdown.h"
#include "categories/categories.h"
#include "cli_args.h"
#include "cli_context.h"
#include "json/json_writer.h"
#include "money/money.h"
#include "report_options.h"

namespace {

using ReportOptions::localMinute;

// Passed to usageError for every argument problem. %1 is filled with the period syntax that
// ReportOptions describes.
const QString kUsage = QStringLiteral(
    "summary [--period P] | breakdown --bucket day|month|year [--period P] | compare [--period P] | "
    "weekdays [--period P] | trend [--months N]  (each with --json; P is %1)")
                           .arg(QLatin1String(ReportOptions::kPeriodHelp));

// The names isReportCommand accepts. runReportCommand sends any name it does not match explicitly
// to trend, so this list and that dispatch must stay in step.
const QStringList kReports = {QStringLiteral("summary"), QStringLiteral("breakdown"), QStringLiteral("compare"),
                              QStringLiteral("weekdays"), QStringLiteral("trend")};

// What every report starts from.
struct ReportInput
{
    // Non-null once runReportCommand has passed its ledger check; the reports dereference it
    // without testing.
    FinanceStore *store = nullptr;
    QString currency;
    QDateTime now;
    PeriodSelection selection;
    // Starts as a pair of invalid QDateTimes and is replaced by selection.range(now) before any
    // report runs.
    PeriodRange range{QDateTime(), QDateTime()};
    bool json = false;
};

// Writes the range as {"start","end"}, each formatted to the minute in local time by localMinute.
void writeRange(JsonWriter &w, const PeriodRange &range)
{
    w.beginObject();
    w.key(QLatin1String("start"));
    w.value(localMinute(range.start()));
    w.key(QLatin1String("end"));
    w.value(localMinute(range.end()));
    w.endObject();
}

QString money(qint64 minor, const QString &currency)
{
    return Money::format(minor, currency);
}

// Totals the chosen range in the base currency. PeriodKpis divides by the days elapsed up to
// `now`, which gives the daily average. JSON gives the raw figures; text gives a labelled
// selection.
int summary(const ReportInput &in, CliIo &io)
{
    const LedgerSummary s = LedgerSummary::build(in.currency, in.range, in.store->transactions());
    const PeriodKpis kpis(s, in.currency, elapsedDays(in.range, in.now));
    if (in.json) {
        JsonWriter w;
        w.beginObject();
        // Key order in the JSON follows this array. JSON carries both the gross "spent" and
        // "netSpend", plus "otherCurrencyCount".
        const std::pair<const char *, qint64> figures[] = {
            {"income", s.income()},         {"spent", s.spent()},       {"refunds", s.refunds()},
            {"invested", s.invested()},     {"count", s.count()},       {"otherCurrencyCount", s.otherCurrencyCount()},
            {"netSpend", s.netSpend()},     {"netCashFlow", s.netCashFlow()}, {"dailyAverage", kpis.dailyAverage()}};
        for (const auto &[key, value] : figures) {
            w.key(QLatin1String(key));
            w.value(value);
        }
        w.key(QLatin1String("byCategory"));
        w.beginArray();
        for (const CategoryAmount &c : s.byCategory()) {
            w.beginObject();
            w.key(QLatin1String("categoryId"));
            w.value(c.categoryId);
            w.key(QLatin1String("amount"));
            w.value(c.amount);
            w.endObject();
        }
        w.endArray();
        w.key(QLatin1String("range"));
        writeRange(w, in.range);
        w.endObject();
        io.out << w.text() << Qt::endl;
        return ExitOk;
    }
    io.out << periodTitle(in.selection) << " (" << periodDates(in.selection, in.now) << ")" << Qt::endl;
    // In text, "Spent" shows netSpend rather than the gross spent figure. "Left over" is
    // netCashFlow.
    const std::pair<const char *, qint64> lines[] = {{"Income", s.income()},     {"Spent", s.netSpend()},
                                                     {"Refunds", s.refunds()},   {"Invested", s.invested()},
                                                     {"Left over", s.netCashFlow()}, {"A day", kpis.dailyAverage()}};
    for (const auto &[label, value] : lines)
        io.out << "  " << QString::fromLatin1(label).leftJustified(10) << money(value, in.currency) << Qt::endl;
    io.out << "  Transactions: " << s.count() << Qt::endl;
    // The note appears only when PeriodKpis produced one; otherwise nothing is printed for it.
    if (!kpis.excludedNote().isEmpty())
        io.out << "  " << kpis.excludedNote() << Qt::endl;
    // Category labels come from Categories::byId and are padded to 24 characters to align the
    // amounts.
    for (const CategoryAmount &c : s.byCategory())
        io.out << "    " << Categories::byId(c.categoryId).label.leftJustified(24) << money(c.amount, in.currency)
               << Qt::endl;
    return ExitOk;
}

// --bucket is required. If it is absent, value_or gives an empty string, which is not a key of
// kBuckets, so the run ends with a usage error.
int breakdown(const ReportInput &in, const CliArgs &a, CliIo &io)
{
    const QString bucketText = a.option(QStringLiteral("--bucket")).value_or(QString());
    static const QHash<QString, BreakdownBucket> kBuckets = {{QStringLiteral("day"), BreakdownBucket::day},
                                                             {QStringLiteral("month"), BreakdownBucket::month},
                                                             {QStringLiteral("year"), BreakdownBucket::year}};
    if (!kBuckets.contains(bucketText))
        return usageError(io, kUsage, QStringLiteral("--bucket takes day, month or year"));
    // One BucketTotal per day, month or year slice of the range, in the order bucketTotals returns
    // them.
    const QList<BucketTotal> buckets =
        bucketTotals(in.currency, kBuckets.value(bucketText), in.range, in.store->transactions());
    if (in.json) {
        JsonWriter w;
        w.beginArray();
        for (const BucketTotal &b : buckets) {
            w.beginObject();
            w.key(QLatin1String("start"));
            w.value(localMinute(b.start()));
            w.key(QLatin1String("end"));
            w.value(localMinute(b.end()));
            const std::pair<const char *, qint64> figures[] = {{"income", b.income()},   {"spent", b.spent()},
                                                               {"refunds", b.refunds()}, {"invested", b.invested()},
                                                               {"count", b.count()}};
            for (const auto &[key, value] : figures) {
                w.key(QLatin1String(key));
                w.value(value);
            }
            w.endObject();
        }
        w.endArray();
        io.out << w.text() << Qt::endl;
        return ExitOk;
    }
    // Text mode shows the first ten characters of each bucket's start text, followed by netSpend,
    // income and invested. JSON instead lists spent and refunds separately, together with the end
    // of the bucket.
    for (const BucketTotal &b : buckets) {
        io.out << localMinute(b.start()).left(10) << "  spent " << money(b.netSpend(), in.currency) << "  income "
               << money(b.income(), in.currency) << "  invested " << money(b.invested(), in.currency) << Qt::endl;
    }
    return ExitOk;
}

int compare(const ReportInput &in, CliIo &io)
{
    // Each CategoryChange pairs a category's amount in the range with its amount in the period
    // before it.
    const QList<CategoryChange> changes = compareCategories(in.currency, in.range, in.store->transactions());
    if (in.json) {
        JsonWriter w;
        w.beginArray();
        for (const CategoryChange &c : changes) {
            w.beginObject();
            w.key(QLatin1String("categoryId"));
            w.value(c.categoryId);
            w.key(QLatin1String("current"));
            w.value(c.current);
            w.key(QLatin1String("previous"));
            w.value(c.previous);
            w.endObject();
        }
        w.endArray();
        io.out << w.text() << Qt::endl;
        return ExitOk;
    }
    // Only text mode names the earlier period; JSON carries the amounts without its dates.
    const PeriodRange before = previousRange(in.range);
    io.out << "Compared with " << dateRangeText(before.start().date(), before.lastDate()) << Qt::endl;
    for (const CategoryChange &c : changes)
        io.out << "  " << Categories::byId(c.categoryId).label.leftJustified(24) << money(c.current, in.currency)
               << "  (was " << money(c.previous, in.currency) << ")" << Qt::endl;
    return ExitOk;
}

int weekdays(const ReportInput &in, CliIo &io)
{
    // Names are paired with `spend` by position, so index 0 of the weekday totals is shown as
    // Monday.
    static const char *const kDays[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    const WeekdaySpend spend = weekdaySpend(in.currency, in.range, in.store->transactions());
    if (in.json) {
        JsonWriter w;
        w.beginArray();
        for (size_t i = 0; i < spend.size(); ++i) {
            w.beginObject();
            w.key(QLatin1String("weekday"));
            w.value(QLatin1String(kDays[i]));
            w.key(QLatin1String("amount"));
            w.value(spend[i]);
            w.endObject();
        }
        w.endArray();
        io.out << w.text() << Qt::endl;
        return ExitOk;
    }
    for (size_t i = 0; i < spend.size(); ++i)
        io.out << "  " << QString::fromLatin1(kDays[i]).leftJustified(10) << money(spend[i], in.currency) << Qt::endl;
    return ExitOk;
}

int trend(const ReportInput &in, const CliArgs &a, CliIo &io)
{
    // With no --months the trend covers six months. A value that is not a number, or is outside
    // 1..kMaxTrendMonths, is a usage error, e.g. "--months 0".
    int months = 6;
    if (const auto text = a.option(QStringLiteral("--months"))) {
        bool ok = false;
        months = text->toInt(&ok);
        if (!ok || months < 1 || months > kMaxTrendMonths)
            return usageError(io, kUsage, QStringLiteral("--months takes a number from 1 to %1").arg(kMaxTrendMonths));
    }
    // The months are counted back from `now`, not from the selected period, so --period has no
    // effect on this report.
    const QList<MonthTotal> totals = monthlyTrend(in.currency, in.now, in.store->transactions(), months);
    if (in.json) {
        JsonWriter w;
        w.beginArray();
        for (const MonthTotal &m : totals) {
            w.beginObject();
            w.key(QLatin1String("month"));
            // JSON gives each month as year-month digits; text uses the short month name and the
            // year.
            w.value(m.month.toString(QStringLiteral("yyyy-MM")));
            w.key(QLatin1String("income"));
            w.value(m.income);
            w.key(QLatin1String("spent"));
            w.value(m.spent);
            w.endObject();
        }
        w.endArray();
        io.out << w.text() << Qt::endl;
        return ExitOk;
    }
    for (const MonthTotal &m : totals)
        io.out << "  " << m.month.toString(QStringLiteral("MMM yyyy")) << "  income " << money(m.income, in.currency)
               << "  spent " << money(m.spent, in.currency) << Qt::endl;
    return ExitOk;
}

} // namespace

// Tells whether `command` is one of the names in kReports.
bool isReportCommand(const QString &command)
{
    return kReports.contains(command);
}

// Parses the shared options and builds a ReportInput, then dispatches on `command`. --bucket and
// --months are accepted for every report, but only breakdown and trend read them.
int runReportCommand(const QString &command, const QStringList &args, CliContext &ctx)
{
    CliIo &io = ctx.io();
    const CliArgs a = CliArgs::parse(args, {.flags = {QStringLiteral("--json")},
                                            .options = {QStringLiteral("--period"), QStringLiteral("--bucket"),
                                                        QStringLiteral("--months")}});
    // Stray positional words are refused. In that case a.error() is empty, so usageError receives
    // an empty reason.
    if (!a.error().isEmpty() || !a.positional().isEmpty())
        return usageError(io, kUsage, a.error());
    ReportInput in;
    in.json = a.flag(QStringLiteral("--json"));
    // Without --period the report covers "this-month".
    const auto selection = ReportOptions::parsePeriod(a.option(QStringLiteral("--period")).value_or(QStringLiteral("this-month")));
    if (!selection)
        return usageError(io, kUsage, QStringLiteral("--period takes %1").arg(QLatin1String(ReportOptions::kPeriodHelp)));
    in.selection = *selection;
    // The clock is read once and converted to local time. The range and every report are then
    // based on that single moment.
    in.now = ctx.clock().now().toLocal();
    in.range = in.selection.range(in.now);
    in.store = ctx.ledger();
    // A null ledger ends the run with ExitFailure without printing anything here.
    if (!in.store)
        return ExitFailure;
    in.currency = in.store->baseCurrency();
    // Only text mode stops at the no-wallets message. JSON mode goes on to the report, so a caller
    // still gets JSON output.
    if (!in.json && !in.store->hasWallet()) {
        io.out << kNoWalletsYet << Qt::endl;
        return ExitOk;
    }

    if (command == QLatin1String("summary"))
        return summary(in, io);
    if (command == QLatin1String("breakdown"))
        return breakdown(in, a, io);
    if (command == QLatin1String("compare"))
        return compare(in, io);
    if (command == QLatin1String("weekdays"))
        return weekdays(in, io);
    // Any name not matched above runs trend, which is why kReports must list only these five.
    return trend(in, a, io);
}
