// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports_page_model.h"

#include "analytics/elapsed_days.h"
#include "analytics/ledger_summary.h"
#include "analytics/newest_first_slice.h"
#include "analytics/period_kpis.h"
#include "analytics/spending_breakdown.h"
#include "context/reports_request.h"

namespace {

// As with the other tone maps, expense and any value outside the listed cases read "expense".
QString toneName(KpiTone tone)
{
    switch (tone) {
    case KpiTone::income:
        return QStringLiteral("income");
    case KpiTone::invested:
        return QStringLiteral("invested");
    case KpiTone::expense:
        break;
    }
    return QStringLiteral("expense");
}

} // namespace

ReportsPageModel::ReportsPageModel(QObject *parent) : ReportCardModel(parent)
{
    // exportPeriod follows period outside Investments, so every period change also announces a
    // possible export period change.
    connect(this, &ReportCardModel::periodChanged, this, &ReportsPageModel::exportPeriodChanged);
}

void ReportsPageModel::setSection(int section)
{
    // Sections outside Overview..Investments are ignored silently, and picking the open section
    // sends nothing.
    if (section < ReportsSections::Overview || section > ReportsSections::Investments || section == m_section)
        return;
    // The export period only moves when Investments is entered or left: Overview to Categories
    // keeps it, while Trends to Investments switches it to all time.
    const bool exportMoves = (section == ReportsSections::Investments) != (m_section == ReportsSections::Investments);
    m_section = section;
    Q_EMIT sectionChanged();
    if (exportMoves)
        Q_EMIT exportPeriodChanged();
}

void ReportsPageModel::setRequest(const QVariant &request)
{
    // The request is stored and announced even when invalid; an invalid one moves neither the
    // period nor the section.
    m_request = request;
    Q_EMIT requestChanged();
    if (!request.isValid())
        return;
    // A request always lands on the Overview of its period, whatever was open before.
    const ReportsRequest wanted = ReportsRequest::from(request);
    setPeriod(wanted.period());
    setSection(ReportsSections::Overview);
}

PeriodSelection ReportsPageModel::exportPeriod() const
{
    // Investments always exports all time, whatever period is picked.
    return m_section == ReportsSections::Investments ? PeriodSelection(ReportPeriod::allTime) : period();
}

// Built anew on each call; it depends on nothing in the model, hence static.
QVariantList ReportsPageModel::sections()
{
    const auto tab = [](const char *label, const char *icon) {
        return QVariantMap{{QStringLiteral("label"), QString::fromUtf8(label)}, {QStringLiteral("icon"), QString::fromUtf8(icon)}};
    };
    return {tab("Overview", "dashboard"), tab("Categories", "donut_large"), tab("Trends", "show_chart"),
            tab("Investments", "trending_up")};
}

void ReportsPageModel::clear()
{
    // Only the tiles are cleared; excludedNote and calendarDate keep their last values.
    assign(m_tiles, {}, this, &ReportsPageModel::figuresChanged);
}

void ReportsPageModel::build(const QDateTime &now, const TransactionView &transactions)
{
    const PeriodRange range = period().range(now);
    const TransactionView inRange = newestFirstSlice(transactions, range);
    const LedgerSummary summary = LedgerSummary::build(currency(), range, inRange);
    // When visibleRangeNewestFirst gives nothing, the whole period counts as visible, and the
    // KPIs' elapsed days are measured over that range.
    const PeriodRange visible = visibleRangeNewestFirst(currency(), now, range, inRange).value_or(range);
    const PeriodKpis kpis(summary, currency(), elapsedDays(visible, now));
    QVariantList tiles;
    for (const PeriodKpiTile &tile : kpis.tiles()) {
        tiles.append(QVariantMap{{QStringLiteral("title"), tile.title},
                                 {QStringLiteral("amountMinor"), qreal(tile.amountMinor)},
                                 {QStringLiteral("showSign"), tile.showSign},
                                 {QStringLiteral("tone"), toneName(tile.tone)},
                                 {QStringLiteral("icon"), tile.icon},
                                 {QStringLiteral("caption"), tile.caption}});
    }
    const QDate calendarDate = visible.lastDate();
    // One figuresChanged covers the tiles, the note and the calendar date, sent only when any of
    // them moved.
    if (tiles != m_tiles || kpis.excludedNote() != m_excludedNote || calendarDate != m_calendarDate) {
        m_tiles = std::move(tiles);
        m_excludedNote = kpis.excludedNote();
        m_calendarDate = calendarDate;
        Q_EMIT figuresChanged();
    }
}
