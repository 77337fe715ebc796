// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/insight_command.h"

#include "analytics/insights.h"
#include "analytics/investment_summary.h"
#include "analytics/safe_to_spend.h"
#include "analytics/subscription_detection.h"
#include "categories/categories.h"
#include "cli_args.h"
#include "cli_context.h"
#include "json/json_writer.h"
#include "money/money.h"
#include "report_options.h"
#include "overview_prefs/dismissed_subscriptions.h"

namespace {

using ReportOptions::localMinute;

// Printed by usageError for all four commands routed here.
const QString kUsage =
    QStringLiteral("safe-to-spend | subscriptions [--total] | insights | investments  (each with --json)");
// The command words this file answers. isInsightCommand checks membership, and runInsightCommand
// dispatches on the same words.
const QStringList kCommands = {QStringLiteral("safe-to-spend"), QStringLiteral("subscriptions"),
                               QStringLiteral("insights"), QStringLiteral("investments")};

// Values computed once in runInsightCommand and shared by every report. store is null until the
// ledger opens, now is local time, currency is the store's base currency, and json comes from
// --json.
struct Input
{
    FinanceStore *store = nullptr;
    QString currency;
    QDateTime now;
    bool json = false;
};

// Writes a key, then an integer value. The key goes through QLatin1String, so keys must be Latin-1
// text.
void field(JsonWriter &w, const char *key, qint64 value)
{
    w.key(QLatin1String(key));
    w.value(value);
}

// Same as above for string values.
void field(JsonWriter &w, const char *key, const QString &value)
{
    w.key(QLatin1String(key));
    w.value(value);
}

// Formats an amount held in minor units with its currency code through Money::format.
QString money(qint64 minor, const QString &currency)
{
    return Money::format(minor, currency);
}

// Feeds the month's budgets, the total budget and all transactions to computeSafeToSpend, taking
// the month from today's date. An empty result means there is no monthly limit to work from.
int safeToSpend(const Input &in, CliIo &io)
{
    const QDate today = in.now.date();
    const auto s = computeSafeToSpend(in.store->budgetsIn(today), in.now, in.store->totalBudgetIn(today),
                                      in.store->transactions());
    // Both tables are indexed by the int value of the basis and status enums. Their order must
    // stay aligned with those enums, and each must stay within three entries.
    static const char *const kBasis[] = {"total", "budgets", "income"};
    static const char *const kStatus[] = {"good", "tight", "over"};
    if (in.json) {
        // With --json and no result, the command prints null and still exits 0.
        if (!s) {
            io.out << "null" << Qt::endl;
            return ExitOk;
        }
        JsonWriter w;
        w.beginObject();
        field(w, "perDay", s->perDay);
        field(w, "left", s->left);
        field(w, "daysLeft", qint64(s->daysLeft));
        field(w, "spentToday", s->spentToday);
        field(w, "basis", QString::fromLatin1(kBasis[int(s->basis)]));
        field(w, "status", QString::fromLatin1(kStatus[int(s->status)]));
        field(w, "limit", s->limit);
        w.key(QLatin1String("headsUps"));
        w.beginArray();
        for (const CategoryHeadsUp &h : s->headsUps) {
            w.beginObject();
            field(w, "categoryId", h.categoryId);
            field(w, "spent", h.spent);
            field(w, "limit", h.limit);
            field(w, "projected", h.projected);
            w.endObject();
        }
        w.endArray();
        w.endObject();
        io.out << w.text() << Qt::endl;
        return ExitOk;
    }
    // The text form also exits 0 when there is no limit.
    if (!s) {
        io.out << "No monthly limit yet: set a budget or record some income." << Qt::endl;
        return ExitOk;
    }
    // perDay and daysLeft lead, followed by the status word from the same table as the JSON.
    io.out << money(s->perDay, in.currency) << " a day for " << s->daysLeft << " days (" << kStatus[int(s->status)]
           << ")" << Qt::endl;
    io.out << "  Left this month: " << money(s->left, in.currency) << " of " << money(s->limit, in.currency)
           << " (from " << kBasis[int(s->basis)] << ")" << Qt::endl;
    io.out << "  Spent today: " << money(s->spentToday, in.currency) << Qt::endl;
    // Each heads-up names a category by its label and gives spending, limit and projection, all in
    // the base currency.
    for (const CategoryHeadsUp &h : s->headsUps)
        io.out << "  Heads-up: " << Categories::byId(h.categoryId).label << " " << money(h.spent, in.currency)
               << " of " << money(h.limit, in.currency) << ", heading for " << money(h.projected, in.currency)
               << Qt::endl;
    return ExitOk;
}

// Loads the dismissed subscription keys from the store's preferences. init() must run before
// keys() is read. Detection gets those keys and the current instant.
int subscriptions(const Input &in, const CliArgs &a, CliIo &io)
{
    DismissedSubscriptions dismissed(in.store->preferences());
    dismissed.init();
    const QList<DetectedSubscription> found =
        detectSubscriptions(in.store->transactions(), Instant::fromDateTime(in.now), dismissed.keys());
    // --total prints only the monthly sum. JSON gets the raw minor units, written by hand, while
    // text formats them in the base currency.
    if (a.flag(QStringLiteral("--total"))) {
        if (in.json)
            io.out << "{\"monthlyTotal\":" << monthlyTotal(found) << "}" << Qt::endl;
        else
            io.out << money(monthlyTotal(found), in.currency) << " a month" << Qt::endl;
        return ExitOk;
    }
    if (in.json) {
        JsonWriter w;
        w.beginArray();
        for (const DetectedSubscription &s : found) {
            w.beginObject();
            field(w, "key", s.key);
            field(w, "name", s.name);
            field(w, "currency", s.currency);
            field(w, "amountMinor", s.amountMinor);
            // Null when detection recorded no earlier amount.
            w.key(QLatin1String("previousAmountMinor"));
            if (s.previousAmountMinor)
                w.value(*s.previousAmountMinor);
            else
                w.null();
            // The same label the text form prints, lowercased.
            field(w, "period", BillingPeriods::label(s.period).toLower());
            // The next date as local minute text. The text form below keeps its first ten
            // characters.
            field(w, "nextDate", localMinute(s.nextDate));
            field(w, "monthlyMinor", s.monthlyMinor());
            w.key(QLatin1String("priceUp"));
            w.value(s.priceUp());
            w.endObject();
        }
        w.endArray();
        io.out << w.text() << Qt::endl;
        return ExitOk;
    }
    // With nothing found, the message is printed and the loop below writes nothing.
    if (found.isEmpty())
        io.out << "No recurring charges found." << Qt::endl;
    for (const DetectedSubscription &s : found)
        io.out << "  " << s.name.leftJustified(24) << money(s.amountMinor, s.currency) << "  "
               << BillingPeriods::label(s.period) << ", next " << localMinute(s.nextDate).left(10)
               << (s.priceUp() ? "  (price up)" : "") << Qt::endl;
    return ExitOk;
}

// The tone table is indexed by the int value of Insight's tone. Its order must follow that enum.
int insights(const Input &in, CliIo &io)
{
    static const char *const kTone[] = {"good", "warning", "info"};
    const QList<Insight> list = buildInsights(in.currency, in.now, in.store->transactions());
    if (in.json) {
        JsonWriter w;
        w.beginArray();
        for (const Insight &i : list) {
            w.beginObject();
            field(w, "text", i.text);
            field(w, "tone", QString::fromLatin1(kTone[int(i.tone)]));
            w.endObject();
        }
        w.endArray();
        io.out << w.text() << Qt::endl;
        return ExitOk;
    }
    // The text form prints only each insight's text. The tone appears only in JSON.
    for (const Insight &i : list)
        io.out << "  " << i.text << Qt::endl;
    return ExitOk;
}

// Builds one summary from all transactions for the base currency and now. JSON carries the monthly
// series, places and recent transactions. Text prints the totals and places only.
int investments(const Input &in, CliIo &io)
{
    const InvestmentSummary s = InvestmentSummary::build(in.currency, in.now, in.store->transactions());
    if (in.json) {
        JsonWriter w;
        w.beginObject();
        field(w, "thisMonth", s.thisMonth());
        field(w, "thisYear", s.thisYear());
        field(w, "netInvested", s.netInvested());
        field(w, "withdrawn", s.withdrawn());
        field(w, "monthlyAverage", s.monthlyAverage());
        w.key(QLatin1String("monthly"));
        w.beginArray();
        for (const InvestmentMonth &m : s.monthly()) {
            w.beginObject();
            field(w, "month", m.month.toString(QStringLiteral("yyyy-MM")));
            field(w, "amount", m.amount);
            w.endObject();
        }
        w.endArray();
        w.key(QLatin1String("places"));
        w.beginArray();
        for (const InvestmentPlace &p : s.places()) {
            w.beginObject();
            field(w, "name", p.name);
            field(w, "amount", p.amount);
            field(w, "count", qint64(p.count));
            w.endObject();
        }
        w.endArray();
        w.key(QLatin1String("recent"));
        w.beginArray();
        // Recent transactions use Transaction's own JSON form.
        for (const Transaction &t : s.recent())
            t.writeJson(w);
        w.endArray();
        w.endObject();
        io.out << w.text() << Qt::endl;
        return ExitOk;
    }
    // Every amount here is formatted in the base currency.
    io.out << "Invested this month: " << money(s.thisMonth(), in.currency) << Qt::endl;
    io.out << "This year: " << money(s.thisYear(), in.currency) << Qt::endl;
    io.out << "Net invested: " << money(s.netInvested(), in.currency) << ", taken out: "
           << money(s.withdrawn(), in.currency) << Qt::endl;
    for (const InvestmentPlace &p : s.places())
        io.out << "  " << p.name.leftJustified(24) << money(p.amount, in.currency) << Qt::endl;
    return ExitOk;
}

} // namespace

bool isInsightCommand(const QString &command)
{
    return kCommands.contains(command);
}

// These commands take no positional words. --total is accepted only for subscriptions.
int runInsightCommand(const QString &command, const QStringList &args, CliContext &ctx)
{
    CliIo &io = ctx.io();
    const CliArgs a = CliArgs::parse(args, {.flags = {QStringLiteral("--json"), QStringLiteral("--total")},
                                            .options = {}});
    if (!a.error().isEmpty() || !a.positional().isEmpty()
        || (a.flag(QStringLiteral("--total")) && command != QLatin1String("subscriptions")))
        return usageError(io, kUsage, a.error());
    Input in;
    in.json = a.flag(QStringLiteral("--json"));
    // The clock's time is converted to local time once, so every report works from the same
    // moment.
    in.now = ctx.clock().now().toLocal();
    in.store = ctx.ledger();
    if (!in.store)
        return ExitFailure;
    in.currency = in.store->baseCurrency();
    if (command == QLatin1String("safe-to-spend"))
        return safeToSpend(in, io);
    if (command == QLatin1String("subscriptions"))
        return subscriptions(in, a, io);
    if (command == QLatin1String("insights"))
        return insights(in, io);
    // Any command other than the first three runs investments. Callers are expected to check
    // isInsightCommand first.
    return investments(in, io);
}
