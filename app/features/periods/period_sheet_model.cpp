// SPDX-License-Identifier: GPL-3.0-or-later
#include "period_sheet_model.h"

#include "analytics/period_text.h"
#include "context/app_clock.h"

// Rows are built at once so a sheet shows its presets before any property is set; all time stays
// out until offerAllTime is turned on.
PeriodSheetModel::PeriodSheetModel(QObject *parent) : QAbstractListModel(parent)
{
    rebuild();
}

PeriodSheetModel::~PeriodSheetModel() = default;

int PeriodSheetModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant PeriodSheetModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // A row's selection is made from its period alone, so preset rows never carry dates.
    const ReportPeriod period = m_rows.at(index.row());
    switch (role) {
    case SelectionRole:
        return QVariant::fromValue(PeriodSelection(period));
    case TitleRole:
        return ReportPeriods::label(period);
    case SubtitleRole:
        // Dates are worked out at now(), which is the instant frozen by begin() while the sheet is
        // open.
        return periodDates(PeriodSelection(period), now());
    case MarkedRole:
        // Only the period is compared, and custom never becomes a row, so a custom current
        // selection marks no preset row; pickDatesMarked covers that case.
        return period == current().period();
    default:
        return {};
    }
}

QHash<int, QByteArray> PeriodSheetModel::roleNames() const
{
    return {{SelectionRole, "selection"}, {TitleRole, "title"}, {SubtitleRole, "subtitle"}, {MarkedRole, "marked"}};
}

// Clearing the frozen instant makes now() read the new clock until the next begin().
void PeriodSheetModel::setClock(const Clock *clock)
{
    m_clock = clock;
    m_now = QDateTime();
    rebuild();
}

void PeriodSheetModel::setCurrent(const PeriodSelection &selection)
{
    // An equal selection returns early, so setting the same value again causes no model reset.
    if (m_current == selection)
        return;
    m_current = selection;
    rebuild();
}

void PeriodSheetModel::setOfferAllTime(bool offer)
{
    if (m_offerAllTime == offer)
        return;
    m_offerAllTime = offer;
    rebuild();
}

QString PeriodSheetModel::pickDatesSubtitle() const
{
    const PeriodSelection selection = current();
    return selection.isCustom() ? periodDates(selection, now()) : QStringLiteral("Choose a start and end date");
}

QDate PeriodSheetModel::pickerStart() const
{
    const PeriodSelection selection = current();
    if (selection.isCustom() && selection.start())
        return *selection.start();
    // Without custom days the picker opens at the 1st of the current month, e.g. on the 17th it
    // starts 16 days back.
    const QDate today = now().date();
    return QDate(today.year(), today.month(), 1);
}

QDate PeriodSheetModel::pickerEnd() const
{
    const PeriodSelection selection = current();
    return selection.isCustom() && selection.end() ? *selection.end() : now().date();
}

QDate PeriodSheetModel::pickerMinimum()
{
    return QDate(2015, 1, 1);
}

void PeriodSheetModel::begin()
{
    // Reading "now" before the rebuild means the rows, subtitles and picker dates all use one
    // instant.
    m_now = AppClock::localNow(this, m_clock);
    m_open = true;
    rebuild();
}

void PeriodSheetModel::choose(const PeriodSelection &selection)
{
    // Taps after the sheet has closed do nothing, so one opening emits chosen() at most once.
    if (!m_open)
        return;
    conclude(selection);
}

void PeriodSheetModel::chooseCustom(QDate first, QDate last)
{
    // An open end such as an invalid last day is ignored and the sheet stays open.
    if (!m_open || !first.isValid() || !last.isValid())
        return;
    conclude(PeriodSelection::custom(first, last));
}

void PeriodSheetModel::finish()
{
    if (!m_open)
        return;
    // A sheet already ended by conclude() has m_open false, so closing it emits no dismissed().
    m_open = false;
    Q_EMIT dismissed();
}

QDateTime PeriodSheetModel::now() const
{
    return m_now.isValid() ? m_now : AppClock::localNow(this, m_clock);
}

// A full reset rebuilds the rows from every preset except custom, and except all time unless it is
// offered; currentChanged then lets the properties tied to now or current read again.
void PeriodSheetModel::rebuild()
{
    beginResetModel();
    m_rows.clear();
    for (ReportPeriod period : ReportPeriods::all()) {
        if (period == ReportPeriod::custom || (period == ReportPeriod::allTime && !m_offerAllTime))
            continue;
        m_rows << period;
    }
    endResetModel();
    Q_EMIT currentChanged();
}

void PeriodSheetModel::conclude(const PeriodSelection &selection)
{
    // m_open is cleared before the signal, so a finish() called from a chosen() handler does not
    // also emit dismissed().
    m_open = false;
    Q_EMIT chosen(selection);
}
