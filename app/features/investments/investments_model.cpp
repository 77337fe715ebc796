// SPDX-License-Identifier: GPL-3.0-or-later
#include "investments_model.h"

#include "categories/categories.h"
#include "category_choices/category_choices.h"
#include "context/ledger_link.h"
#include "finance/finance_store.h"
#include "money/money.h"
#include "records/transaction_type.h"
#include "time/clock.h"

#include <QLocale>

#include <algorithm>

namespace {

// One US English locale, built once, so month names and AM/PM do not follow the system locale.
const QLocale &english()
{
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

// A move as a transaction tile shows it: category and local date and time, and the signed
// amount in the colour of its type.
QVariantMap recentRow(const Transaction &t)
{
    const Category &category = Categories::byId(t.categoryId);
    const QDateTime local = t.occurredAt.toLocal();
    // Expenses are shown negative; every other type keeps its stored amount.
    const qint64 signedAmount = t.type == TransactionType::expense ? -t.amountMinor : t.amountMinor;
    // A blank or whitespace-only merchant shows as "Unnamed", but a non-blank one is kept
    // untrimmed. The detail reads like "<category> · Mar 9 3:05 PM" in local time.
    return {{QStringLiteral("id"), t.id},
            {QStringLiteral("merchant"), t.merchant.trimmed().isEmpty() ? QStringLiteral("Unnamed") : t.merchant},
            {QStringLiteral("detail"), category.label + QStringLiteral(" · ")
                                           + english().toString(local, QStringLiteral("MMM d h:mm AP"))},
            {QStringLiteral("amount"), Money::format(signedAmount, t.currency, true)},
            {QStringLiteral("tone"), TransactionTypes::jsonText(t.type)},
            {QStringLiteral("icon"), category.icon},
            {QStringLiteral("color"), CategoryChoices::colorName(category.color)}};
}

// Assigns and emits the given signal only when the new value differs, so a rebuild that changes
// nothing leaves QML bindings alone.
template <typename T>
void replace(T &field, T value, InvestmentsModel *model, void (InvestmentsModel::*changed)())
{
    if (field == value)
        return;
    field = std::move(value);
    Q_EMIT (model->*changed)();
}

} // namespace

InvestmentsModel::InvestmentsModel(QObject *parent) : QObject(parent) {}

void InvestmentsModel::componentComplete()
{
    // Called once QML has set the properties, so the ledger is picked up from the model's context.
    setStore(LedgerLink::of(this));
}

void InvestmentsModel::setStore(FinanceStore *store)
{
    LedgerLink::follow(m_store, store, this, [this] { rebuild(); });
}

void InvestmentsModel::rebuild()
{
    InvestmentSummary summary;
    QString currency = m_currency;
    // With no store, the summary stays default-built and the currency keeps its last value ("INR"
    // at first). With a store, "now" is read once and made local before the summary is built.
    if (m_store) {
        currency = m_store->baseCurrency();
        summary = InvestmentSummary::build(currency, m_store->clock().now().toLocal(), m_store->transactions());
    }
    // Compared member by member before the old summary is replaced. A currency change alone also
    // notifies, because the captions are formatted in it.
    const bool figures = summary.thisMonth() != m_summary.thisMonth() || summary.thisYear() != m_summary.thisYear()
                         || summary.netInvested() != m_summary.netInvested()
                         || summary.withdrawn() != m_summary.withdrawn() || summary.isEmpty() != m_summary.isEmpty()
                         || summary.monthlyAverage() != m_summary.monthlyAverage() || currency != m_currency;
    m_summary = std::move(summary);
    m_currency = currency;
    if (figures)
        Q_EMIT figuresChanged();

    QVariantList values;
    QStringList labels;
    QStringList readouts;
    for (const InvestmentMonth &m : m_summary.monthly()) {
        // Months that went negative are drawn and read out as 0. anyMonthPositive still looks at
        // the raw amounts.
        const qint64 shown = std::max<qint64>(0, m.amount);
        values << double(shown);
        labels << english().toString(m.month.date(), QStringLiteral("MMM"));
        readouts << english().toString(m.month.date(), QStringLiteral("MMM yyyy")) + QLatin1Char('\n')
                        + Money::compact(shown, m_currency);
    }
    const bool months = values != m_monthValues || labels != m_monthLabels || readouts != m_monthReadouts;
    m_monthValues = std::move(values);
    m_monthLabels = std::move(labels);
    m_monthReadouts = std::move(readouts);
    if (months)
        Q_EMIT monthsChanged();

    // Shares are taken of all places, not only the ten shown, so the shown shares can sum to less
    // than 1. For example, 600, 300 and 100 give 0.6, 0.3 and 0.1. A total of 0 or below gives
    // every row a share of 0.
    qint64 placesTotal = 0;
    for (const InvestmentPlace &p : m_summary.places())
        placesTotal += p.amount;
    QVariantList places;
    // The min keeps first() in range when there are fewer than ten places.
    for (const InvestmentPlace &p : m_summary.places().first(std::min<qsizetype>(kPlacesShown, m_summary.places().size()))) {
        places << QVariantMap{{QStringLiteral("name"), p.name},
                              {QStringLiteral("detail"), QString::number(p.count) + QStringLiteral("× · ")
                                                             + Money::format(p.amount, m_currency)},
                              {QStringLiteral("share"), placesTotal > 0 ? double(p.amount) / double(placesTotal) : 0.0}};
    }
    replace(m_places, std::move(places), this, &InvestmentsModel::placesChanged);

    QVariantList recent;
    for (const Transaction &t : m_summary.recent())
        recent << recentRow(t);
    replace(m_recent, std::move(recent), this, &InvestmentsModel::recentChanged);
}

QString InvestmentsModel::totalCaption() const
{
    // Zero or negative withdrawals count as nothing taken out.
    if (m_summary.withdrawn() < 1)
        return QStringLiteral("All time");
    return Money::compact(m_summary.withdrawn(), m_currency) + QStringLiteral(" taken out");
}

QString InvestmentsModel::stillInvestedText() const
{
    // For example, 5000 invested net and 1200 withdrawn shows 3800 in the model's currency.
    return Money::format(m_summary.netInvested() - m_summary.withdrawn(), m_currency);
}

bool InvestmentsModel::anyMonthPositive() const
{
    // False for an empty month list; only strictly positive amounts count.
    return std::any_of(m_summary.monthly().cbegin(), m_summary.monthly().cend(),
                       [](const InvestmentMonth &m) { return m.amount > 0; });
}
