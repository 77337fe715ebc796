// SPDX-License-Identifier: GPL-3.0-or-later
#include "transactions_model.h"

#include "activity_summary.h"
#include "analytics/ledger_summary.h"
#include "app_services/app_services.h"
#include "categories/categories.h"
#include "category_choices/category_choices.h"
#include "context/app_context.h"
#include "controls/toast_center.h"
#include "finance/finance_store.h"
#include "ledger_actions/deletion_undo.h"
#include "receipts/receipts.h"
#include "transaction_texts.h"

#include <QQmlEngine>
#include <QTimeZone>

TransactionsModel::TransactionsModel(QObject *parent) : QAbstractListModel(parent) {}

TransactionsModel::~TransactionsModel() = default;

void TransactionsModel::componentComplete()
{
    // Without an AppContext on the engine, the model keeps whatever services were set from C++.
    AppContext *context = AppContext::of(qmlEngine(this));
    if (!context)
        return;
    setToasts(context->toasts());
    setReceipts(context->receipts());
    // The store comes last because setting it rebuilds and resets the list, so receipts and toasts
    // are already in place for the first rows.
    setStore(&context->services().store());
}

void TransactionsModel::setStore(FinanceStore *store)
{
    // The same store again neither reconnects nor rebuilds.
    if (m_store == store)
        return;
    if (m_store)
        disconnect(m_store, nullptr, this, nullptr);
    m_store = store;
    if (m_store)
        connect(m_store, &FinanceStore::changed, this, &TransactionsModel::rebuildIndex);
    // Also runs for a null store, which empties the index and the list.
    rebuildIndex();
}

void TransactionsModel::setReceipts(Receipts *receipts)
{
    // Disconnecting first keeps a repeated call with the same object from connecting twice.
    if (m_receipts)
        disconnect(m_receipts, nullptr, this, nullptr);
    m_receipts = receipts;
    if (m_receipts) {
        connect(m_receipts, &Receipts::changed, this, [this] {
            // A receipt change only touches HasReceiptRole, so the rows are refreshed in place
            // rather than reset; headers and totals return nothing for that role.
            if (!m_rows.isEmpty())
                Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1), {HasReceiptRole});
        });
    }
}

void TransactionsModel::setToasts(ToastCenter *toasts)
{
    m_toasts = toasts;
}

// --- building the list ---

QString TransactionsModel::baseCurrency() const
{
    // Without a store the totals fall back to this fixed currency code.
    return m_store ? m_store->baseCurrency() : QStringLiteral("INR");
}

void TransactionsModel::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    Q_EMIT activeChanged();
    // Becoming active rebuilds only if the index was set aside; an already built index is kept.
    if (m_active && !m_built)
        rebuildIndex();
}

void TransactionsModel::setAside()
{
    m_built = false;
    // A fresh index drops the pointer to the store's list along with the cached days and texts.
    m_index = TransactionSearchIndex{};
    applyFilter(); // the list empties: no row points into a ledger that moves on
}

void TransactionsModel::rebuildIndex()
{
    if (!m_active) {
        // Sets aside when an index was built or no summary has been made yet; otherwise an
        // inactive model lets the change pass with no work.
        if (m_built || m_summary.isEmpty())
            setAside();
        return;
    }
    // Remembered local days hold only while the zone stays; a laptop may travel.
    const QByteArray zone = QTimeZone::systemTimeZoneId();
    // Checked on each rebuild, so cached days never come from a former zone.
    if (zone != m_zone) {
        m_index.forgetDays();
        m_zone = zone;
    }
    if (m_store) {
        const TransactionView view = m_store->transactions();
        m_index.rebuild(m_store->transactionRecords(), view);
        // Looks at the whole wallet, not the filtered rows.
        m_walletHasTransactions = !view.isEmpty();
    } else {
        m_index = TransactionSearchIndex{};
        m_walletHasTransactions = false;
    }
    m_built = true;
    applyFilter();
}

void TransactionsModel::applyFilter()
{
    // The rows are rebuilt from nothing, so a full model reset is used instead of finer signals.
    beginResetModel();
    m_visible.clear();
    m_groups.clear();
    m_rows.clear();
    m_totalsLine.clear();

    // Today is taken from the same moment as the period range, so day labels and the range agree.
    const QDateTime now = m_store ? m_store->clock().now().toLocal() : QDateTime::currentDateTime();
    m_today = now.date();
    // When set aside nothing is visible and the list stays empty.
    if (m_store && m_built)
        m_visible = m_index.filter(m_filter, m_filter.period.range(now));

    // The list is newest first, so each local day's transactions sit together.
    m_rows.reserve(m_visible.size() + 2 * 64);
    for (qint32 i = 0; i < qint32(m_visible.size()); ++i) {
        const QDate day = m_index.day(m_visible.at(i));
        // A new group starts whenever the day changes. For days D1, D1, D2 the rows become header
        // 0, row 0, row 1 (last in day), total 0, header 1, row 2 (last in day), total 1.
        if (m_groups.isEmpty() || m_groups.last().day != day) {
            if (!m_groups.isEmpty()) {
                m_rows.last().lastInDay = true;
                m_rows.append({DayTotal, qint32(m_groups.size() - 1)});
            }
            m_groups.append({day, i, 0});
            m_rows.append({DayHeader, qint32(m_groups.size() - 1)});
        }
        ++m_groups.last().count;
        m_rows.append({TransactionRow, i});
    }
    // Closes the final group, which the loop never closes.
    if (!m_groups.isEmpty()) {
        m_rows.last().lastInDay = true;
        m_rows.append({DayTotal, qint32(m_groups.size() - 1)});
    }

    const QString currency = baseCurrency();
    const TransactionView visible = m_index.viewOf(m_visible);
    // The filter's period has already narrowed the rows, so the summary uses all time and cuts
    // nothing further.
    const LedgerSummary sum =
        LedgerSummary::build(currency, PeriodRange::forPeriod(ReportPeriod::allTime, now), visible);
    // The totals line stays empty unless a filter is on and something matched.
    if (m_filter.isFiltered() && !m_visible.isEmpty())
        m_totalsLine = TransactionTexts::totalsLine(sum, qint64(m_visible.size()), currency);
    // The group count is the number of distinct local days, as ActivitySummary::build expects.
    m_summary = ActivitySummary::build(visible, sum, qint64(m_groups.size()), currency).toVariantMap();

    endResetModel();
    // Emitted after the reset, so the properties read through rebuilt see the new rows.
    Q_EMIT rebuilt();
}

// --- rows ---

int TransactionsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QHash<int, QByteArray> TransactionsModel::roleNames() const
{
    return {{KindRole, "kind"},
            {DayLabelRole, "dayLabel"},
            {TransactionIdRole, "transactionId"},
            {MerchantRole, "merchant"},
            {DetailRole, "detail"},
            {AmountRole, "amount"},
            {AmountToneRole, "amountTone"},
            {CategoryIconRole, "categoryIcon"},
            {CategoryColorRole, "categoryColor"},
            {HasReceiptRole, "hasReceipt"},
            {LastInDayRole, "lastInDay"},
            {TotalDetailRole, "totalDetail"},
            {TotalAmountRole, "totalAmount"},
            {TotalToneRole, "totalTone"}};
}

QVariant TransactionsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) || !m_store)
        return {};
    // `ref` is a group index for headers and totals, but a position in m_visible for transaction
    // rows.
    const Row &row = m_rows.at(index.row());
    if (role == KindRole)
        return int(row.kind);
    if (role == LastInDayRole)
        return row.lastInDay;
    switch (row.kind) {
    case DayHeader:
        if (role == DayLabelRole)
            return TransactionTexts::dayLabel(m_groups.at(row.ref).day, m_today);
        return {};
    case TransactionRow:
        // From a row to a position in m_visible, then to an index entry, then to the stored
        // record.
        return transactionData(m_index.transaction(m_visible.at(row.ref)), role);
    case DayTotal:
        return dayTotalData(m_groups.at(row.ref), role);
    }
    return {};
}

QVariant TransactionsModel::transactionData(const Transaction &t, int role) const
{
    switch (role) {
    case TransactionIdRole:
        return t.id;
    case MerchantRole:
        return t.merchant;
    case DetailRole:
        return TransactionTexts::rowDetail(t);
    case AmountRole:
        return TransactionTexts::amountText(t);
    case AmountToneRole:
        return TransactionTexts::amountTone(t);
    case CategoryIconRole:
        return Categories::byId(t.categoryId).icon;
    case CategoryColorRole:
        return CategoryChoices::colorName(Categories::byId(t.categoryId).color);
    case HasReceiptRole:
        return m_receipts && m_receipts->has(t.id);
    default:
        return {};
    }
}

QVariant TransactionsModel::dayTotalData(const Group &group, int role) const
{
    if (role != TotalDetailRole && role != TotalAmountRole && role != TotalToneRole)
        return {};
    const QString currency = baseCurrency();
    // Worked out on every request and not cached: the group's slice of m_visible becomes a view,
    // and it is summed over that one day.
    const TransactionView day = m_index.viewOf(m_visible.mid(group.first, group.count));
    const PeriodRange range = PeriodRange::days(group.day, group.day);
    const TransactionTexts::DayTotal total =
        TransactionTexts::dayTotal(LedgerSummary::build(currency, range, day), group.count, currency);
    if (role == TotalDetailRole)
        return total.detail;
    return role == TotalAmountRole ? total.amount : total.tone;
}

// --- deleting ---

const Transaction *TransactionsModel::findTransaction(const QString &id) const
{
    if (!m_store || id.isEmpty())
        return nullptr;
    // A linear scan; the returned pointer points into the store's list and is only valid until the
    // store changes it.
    for (const Transaction &t : m_store->transactions()) {
        if (t.id == id)
            return &t;
    }
    return nullptr;
}

QString TransactionsModel::deletePrompt(const QString &id) const
{
    const Transaction *t = findTransaction(id);
    return t ? DeletionUndo::confirmText(*t) : QString();
}

bool TransactionsModel::deleteWithUndo(const QString &id)
{
    const Transaction *found = findTransaction(id);
    if (!found)
        return false;
    const Transaction copy = *found; // the store replaces its list while deleting
    // m_store is not null here, because findTransaction returns nothing without a store.
    DeletionUndo::deleteWithUndo(*m_store, copy, m_toasts, qjsEngine(this));
    return true;
}
