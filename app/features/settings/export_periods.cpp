// SPDX-License-Identifier: GPL-3.0-or-later
#include "export_periods.h"

#include "app_services/app_services.h"
#include "context/app_context.h"
#include "context/export_runner.h"
#include "exporter/export_transactions.h"
#include "finance/finance_store.h"

#include <QQmlEngine>
#include <QVariantMap>

namespace {

constexpr ReportPeriod kOffered[] = {ReportPeriod::thisMonth, ReportPeriod::previousMonth, ReportPeriod::thisYear,
                                     ReportPeriod::allTime};

} // namespace

ExportPeriods::ExportPeriods(QObject *parent) : QObject(parent) {}

void ExportPeriods::componentComplete()
{
    m_context = AppContext::of(qmlEngine(this));
    if (!m_context)
        return;
    connect(&m_context->services().store(), &FinanceStore::changed, this, &ExportPeriods::changed);
    Q_EMIT changed();
}

QVariantList ExportPeriods::rows() const
{
    QVariantList rows;
    if (!m_context)
        return rows;
    const FinanceStore &store = m_context->services().store();
    // Takes the time once, so every row is counted against the same instant and converted to local
    // time.
    const QDateTime now = store.clock().now().toLocal();
    for (const ReportPeriod period : kOffered) {
        const PeriodSelection selection(period);
        // Each period's count is the number of transactions `exportableTransactions` returns for
        // that selection at `now`. The same number goes into the subtitle text and the `count`
        // field.
        const qsizetype count = exportableTransactions(store, selection, now).size();
        rows.append(QVariantMap{{QStringLiteral("title"), selection.label()},
                                {QStringLiteral("subtitle"), QStringLiteral("%1 transactions").arg(count)},
                                {QStringLiteral("count"), count},
                                {QStringLiteral("selection"), QVariant::fromValue(selection)}});
    }
    // With no context this list stays empty.
    return rows;
}

QString ExportPeriods::walletName() const
{
    if (!m_context)
        return {};
    const std::optional<Wallet> wallet = m_context->services().store().activeWallet();
    return wallet ? wallet->name : QString();
}

QString ExportPeriods::description(int format) const
{
    const QString name = walletName();
    // A wallet named Cash gives "Cash" in quotes. An empty name, or no active wallet, gives "this
    // wallet" in quotes.
    const QString quoted = u'"' + (name.isEmpty() ? QStringLiteral("this wallet") : name) + u'"';
    // Only Csv gets the spreadsheet wording; every other format value gets the report wording.
    if (format == ExportRunner::Csv)
        return QStringLiteral("Transactions in ") + quoted + QStringLiteral(", ready for Excel, Google Sheets or your accountant.");
    return QStringLiteral("A report of ") + quoted
        + QStringLiteral(" to print or share: totals, spending by category and every transaction.");
}
