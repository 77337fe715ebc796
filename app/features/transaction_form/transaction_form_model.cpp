// SPDX-License-Identifier: GPL-3.0-or-later
#include "transaction_form_model.h"

#include "amount_calculator.h"
#include "app_services/app_services.h"
#include "categories/categories.h"
#include "context/app_context.h"
#include "controls/toast_center.h"
#include "finance/finance_store.h"
#include "form_date.h"
#include "frequent_payees.h"
#include "money/currencies.h"
#include "money/money.h"
#include "receipts/receipts.h"
#include "records/record_limits.h"
#include "split_bill_model.h"
#include "time/clock.h"

#include <QQmlEngine>

TransactionFormModel::TransactionFormModel(QObject *parent) : QObject(parent) {}

TransactionFormModel::~TransactionFormModel() = default;

// A model created by QML looks up its services through the engine's AppContext. Without a context
// the pointers stay null, and then find returns nothing, there are no frequent payees, and save
// and deleteTransaction return false.
void TransactionFormModel::componentComplete()
{
    AppContext *context = AppContext::of(qmlEngine(this));
    if (context)
        setServices(&context->services().store(), context->receipts(), context->toasts(), qmlEngine(this));
}

// The objects are not owned. The QPointer members go null if those objects are destroyed, and
// every use checks for that first.
void TransactionFormModel::setServices(FinanceStore *store, Receipts *receipts, ToastCenter *toasts, QJSEngine *engine)
{
    m_store = store;
    m_receipts = receipts;
    m_toasts = toasts;
    m_engine = engine;
}

void TransactionFormModel::begin()
{
    // A template is looked up only when no existing record was found, so an existingId that
    // resolves wins over templateId. source is whichever of the two fills the fields; with
    // neither, the initial parameters apply.
    m_existing = m_existingId.isEmpty() ? std::nullopt : find(m_existingId);
    const std::optional<Transaction> templ = m_existing || m_templateId.isEmpty() ? std::nullopt : find(m_templateId);
    m_fromTemplate = templ.has_value();
    const std::optional<Transaction> source = m_existing ? m_existing : templ;

    // An edited record keeps its own currency; reading its amount in another wallet's digits
    // would scale it.
    const QString base = m_store ? m_store->baseCurrency() : kDefaultCurrency;
    // The currency is chosen in three steps: the existing record's own currency if supported,
    // otherwise the store's base currency, and kDefaultCurrency as a last resort when even that is
    // unsupported. It must be set before takeAmount, because the amount is read in m_currency's
    // digits.
    m_currency = m_existing && Currencies::isSupported(m_existing->currency) ? m_existing->currency : base;
    if (!Currencies::isSupported(m_currency))
        m_currency = kDefaultCurrency;

    m_type = source ? source->type : m_initialType;
    m_categoryId = source ? source->categoryId
                          : (m_initialCategoryId.isEmpty() ? Categories::defaultFor(m_type) : m_initialCategoryId);
    // Only a new form opened from a template or an initial category starts with the category
    // picked, so suggestions cannot replace what the caller chose. An edited record starts
    // unpicked, but suggestCategory returns early while editing anyway.
    m_categoryPicked = !m_existing && (m_fromTemplate || !m_initialCategoryId.isEmpty());
    m_categorySuggested = false;
    m_date = m_existing ? m_existing->occurredAt.toLocal() : now().toLocal();
    // A template from a wallet of another currency keeps its figure rather than its scale.
    const QString sourceCurrency =
        source && Currencies::isSupported(source->currency) ? source->currency : m_currency;
    // takeAmount is used rather than setAmount because it updates both the text and its reading
    // without emitting; begin emits every group once at the end.
    takeAmount(source ? Money::formatPlain(source->amountMinor, sourceCurrency) : QString());
    m_merchant = source ? source->merchant : QString();
    m_note = source ? source->note : QString();
    // The merchant memory is dropped so that the next suggestion rebuilds it from the current
    // ledger.
    m_memory.reset();
    m_receipt.clear();
    m_receiptChanged = false;
    m_validated = false;
    // This runs after m_existing, m_fromTemplate and m_type are set, because refreshFrequent reads
    // all three.
    refreshFrequent();
    if (m_existing)
        loadReceipt(m_existing->id);
    // Every signal group fires because begin can change any field, including the record-level
    // properties such as title and currency.
    Q_EMIT recordChanged();
    Q_EMIT typeChanged();
    Q_EMIT amountChanged();
    Q_EMIT merchantChanged();
    Q_EMIT noteChanged();
    Q_EMIT frequentChanged();
    Q_EMIT categoryChanged();
    Q_EMIT dateChanged();
    Q_EMIT receiptUpdated();
}

// The clock is chosen in order: one set with setClock, then the store's clock, then the system UTC
// time. Both today() and the frequent-payee window depend on this choice.
Instant TransactionFormModel::now() const
{
    if (m_clock)
        return m_clock->now();
    if (m_store)
        return m_store->clock().now();
    return Instant::fromDateTime(QDateTime::currentDateTimeUtc());
}

QDate TransactionFormModel::today() const
{
    return now().toLocal().date();
}

// This is a linear scan of storedTransactions that skips deleted rows. A deleted or unknown id
// therefore opens the form as a new transaction rather than an edit.
std::optional<Transaction> TransactionFormModel::find(const QString &id) const
{
    if (!m_store)
        return std::nullopt;
    for (const Transaction &t : m_store->storedTransactions()) {
        if (t.id == id && !t.deleted)
            return t;
    }
    return std::nullopt;
}

int TransactionFormModel::digits() const
{
    return Currencies::info(m_currency).digits;
}

// Frequent payees are offered only on a blank new form. Editing or starting from a template leaves
// the list empty, so the payee chips never overwrite a loaded record. The list depends on m_type,
// which is why setType calls this again.
void TransactionFormModel::refreshFrequent()
{
    m_frequent.clear();
    if (m_store && !m_existing && !m_fromTemplate)
        m_frequent = FrequentPayees::of(m_store->transactions(), m_type, now());
}

void TransactionFormModel::setExistingId(const QString &id)
{
    if (m_existingId == id)
        return;
    m_existingId = id;
    Q_EMIT openingChanged();
}

void TransactionFormModel::setTemplateId(const QString &id)
{
    if (m_templateId == id)
        return;
    m_templateId = id;
    Q_EMIT openingChanged();
}

void TransactionFormModel::setInitialType(int type)
{
    // Out-of-range values are clamped rather than refused. For example, 5 becomes 2 (refund) and
    // -1 becomes 0 (expense).
    const auto t = TransactionType(std::clamp(type, 0, 2));
    if (m_initialType == t)
        return;
    m_initialType = t;
    Q_EMIT openingChanged();
}

void TransactionFormModel::setInitialCategoryId(const QString &id)
{
    if (m_initialCategoryId == id)
        return;
    m_initialCategoryId = id;
    Q_EMIT openingChanged();
}

QString TransactionFormModel::title() const
{
    return editing() ? QStringLiteral("Edit transaction") : QStringLiteral("New transaction");
}

QString TransactionFormModel::saveLabel() const
{
    return editing() ? QStringLiteral("Save changes") : QStringLiteral("Add transaction");
}

void TransactionFormModel::setType(int type)
{
    const auto t = TransactionType(std::clamp(type, 0, 2));
    if (m_type == t)
        return;
    m_type = t;
    refreshFrequent();
    // The category is reset to the type's default only when the user has not picked it and it does
    // not fit the new type. A suggested category that still fits stays, along with its suggested
    // flag.
    if (!m_categoryPicked && !Categories::fits(m_categoryId, m_type)) {
        m_categoryId = Categories::defaultFor(m_type);
        m_categorySuggested = false;
    }
    Q_EMIT typeChanged();
    Q_EMIT frequentChanged();
    // The investment hint reads the type as well as the category.
    Q_EMIT categoryChanged();
}

void TransactionFormModel::setAmount(const QString &amount)
{
    if (m_amount == amount)
        return;
    takeAmount(amount);
    Q_EMIT amountChanged();
}

// This does not emit; each caller emits amountChanged itself, so begin and applySplit can batch
// their signals.
void TransactionFormModel::takeAmount(const QString &amount)
{
    m_amount = amount;
    m_amountReading = AmountCalculator::read(m_amount, m_currency);
}

QString TransactionFormModel::amountLabel() const
{
    return QStringLiteral("Amount (") + m_currency + QStringLiteral(")");
}

QString TransactionFormModel::amountPrefix() const
{
    return Currencies::info(m_currency).symbol + QLatin1Char(' ');
}

QString TransactionFormModel::amountHint() const
{
    return digits() == 0 ? QStringLiteral("0") : QStringLiteral("0.00");
}

bool TransactionFormModel::decimalAmount() const
{
    return digits() > 0;
}

QString TransactionFormModel::amountHelper() const
{
    // There are three outcomes. Plain text gets the tip, an expression with a value shows "= " and
    // the formatted total, and an expression without a value shows the failure text.
    if (!m_amountReading.expression)
        return QStringLiteral("Tip: type a sum like 250+120");
    const std::optional<qint64> &result = m_amountReading.minor;
    return result ? QStringLiteral("= ") + Money::format(*result, m_currency) : QStringLiteral("Can't work this out");
}

QString TransactionFormModel::amountError() const
{
    // The error stays empty until save has been tried. After that it shows whenever the reading
    // has no minor amount.
    if (!m_validated || m_amountReading.minor)
        return {};
    return QStringLiteral("Enter a positive amount with up to %1 decimals").arg(digits());
}

bool TransactionFormModel::canUseTotal() const
{
    return AmountCalculator::total(m_amountReading, m_currency).has_value();
}

int TransactionFormModel::insertOperator(int selectionStart, int selectionEnd, const QString &op)
{
    // The edited text goes through setAmount, so it is read and notified like a typed change. The
    // cursor position the calculator computed is returned for the text field to place.
    const AmountCalculator::Edit edit = AmountCalculator::insertOperator(m_amount, selectionStart, selectionEnd, op);
    setAmount(edit.text);
    return edit.cursor;
}

void TransactionFormModel::useTotal()
{
    if (const std::optional<QString> total = AmountCalculator::total(m_amountReading, m_currency))
        setAmount(*total);
}

void TransactionFormModel::applySplit(SplitBillModel *split)
{
    if (!split)
        return;
    const std::optional<qint64> bill = split->billMinor();
    const std::optional<qint64> share = split->shareMinor();
    // Both the bill and the share must be available; otherwise the form is left untouched.
    if (!bill || !share)
        return;
    takeAmount(Money::formatPlain(*share, m_currency));
    // noteAfterSplit can make the note longer than noteMax. The note is set directly rather than
    // through setNote, so this write is not refused.
    m_note = SplitBillModel::noteAfterSplit(split->people(), *bill, m_currency, m_note);
    Q_EMIT amountChanged();
    Q_EMIT noteChanged();
}

void TransactionFormModel::setMerchant(const QString &merchant)
{
    if (m_merchant == merchant)
        return;
    m_merchant = merchant;
    const bool categoryMoved = suggestCategory();
    Q_EMIT merchantChanged();
    if (categoryMoved)
        Q_EMIT categoryChanged();
}

bool TransactionFormModel::suggestCategory()
{
    if (m_existing || m_categoryPicked)
        return false;
    // The merchant history is built once, on the first suggestion after begin, and reused on every
    // keystroke after that.
    if (!m_memory)
        m_memory = m_store ? MerchantMemory::from(m_store->allTransactions()) : MerchantMemory();
    const QString before = m_categoryId;
    const bool wasSuggested = m_categorySuggested;
    const std::optional<MerchantMemory::Suggestion> s = m_memory->suggest(m_merchant, m_type);
    // A suggestion is used only if it fits the current type. If there is no usable suggestion and
    // the current category came from an earlier one, the category goes back to the type's default;
    // a category that was never suggested is left as is.
    if (s && Categories::fits(s->categoryId, m_type)) {
        m_categoryId = s->categoryId;
        m_categorySuggested = true;
    } else if (m_categorySuggested) {
        m_categoryId = Categories::defaultFor(m_type);
        m_categorySuggested = false;
    }
    // The result tells the caller whether to emit categoryChanged, which covers a change to either
    // the id or the suggested flag.
    return m_categoryId != before || m_categorySuggested != wasSuggested;
}

QString TransactionFormModel::merchantLabel() const
{
    return m_type == TransactionType::income ? QStringLiteral("Payer or source") : QStringLiteral("Merchant or payee");
}

QString TransactionFormModel::merchantError() const
{
    if (!m_validated)
        return {};
    // Both checks use the trimmed name, so a name of only spaces counts as empty, and surrounding
    // spaces do not count toward merchantMax.
    const QString name = m_merchant.trimmed();
    if (name.isEmpty())
        return QStringLiteral("Enter a name for this transaction");
    if (name.size() > RecordLimits::merchantMax)
        return QStringLiteral("Keep it under %1 characters").arg(RecordLimits::merchantMax);
    return {};
}

void TransactionFormModel::setNote(const QString &note)
{
    if (m_note == note)
        return;
    // Typing stops at the limit: the field shows the note as it was. A longer note the form
    // wrote itself (a split line above a full note) may still be shortened.
    if (note.size() > RecordLimits::noteMax && note.size() > m_note.size()) {
        Q_EMIT noteChanged();
        return;
    }
    m_note = note;
    Q_EMIT noteChanged();
}
