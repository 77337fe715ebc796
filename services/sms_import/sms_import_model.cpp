// SPDX-License-Identifier: GPL-3.0-or-later
#include "sms_import/sms_import_model.h"

#include "analytics/merchant_key.h"
#include "analytics/refund_origin.h"
#include "analytics/smart_capture_reference.h"
#include "categories/categories.h"
#include "finance/finance_store.h"
#include "money/currencies.h"
#include "money/money.h"
#include "records/uuid.h"
#include "sms/ecma_regex.h"
#include "sms/sms_parser.h"
#include "sms_import/account_suffix.h"

#include <QLocale>
#include <QSet>

namespace {

// Month names stay English whatever the system locale is; a moment on the local fifth of March
// gives "Mar 5". The notes and refund hints use this.
QString monthDay(Instant at)
{
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(at.toLocal().date(), QStringLiteral("MMM d"));
}

// Rows of one read that say the same (amount, merchant, reference and day) are one message.
QString repeatKey(const ImportEntry &row, Instant when)
{
    // Uses the local calendar day of the moment the row would be recorded, and the merchant goes
    // through merchantKey. Amount 1250, a merchant whose key is k and no reference on local day
    // y-m-d give "1250|k||y-m-d", so two such messages in one read become one row.
    const QDate day = when.toLocal().date();
    return QStringLiteral("%1|%2|%3|%4-%5-%6")
        .arg(row.sms.amountMinor)
        .arg(merchantKey(row.merchant), row.reference.value_or(QString()))
        .arg(day.year())
        .arg(day.month())
        .arg(day.day());
}

} // namespace

// The merchant memory is built once from every transaction in the store; transactions added
// afterwards, including those from add, do not change it.
SmsImportModel::SmsImportModel(FinanceStore *store, QObject *parent)
    : QAbstractListModel(parent), m_store(store), m_memory(MerchantMemory::from(store->allTransactions()))
{
}

// Replaces every row in one reset, so earlier rows and all the user's edits are dropped; m_read is
// set even when the text held no message.
void SmsImportModel::read(const QString &text)
{
    beginResetModel();
    m_rows = prepare(SmsParser::parseAll(text));
    m_read = true;
    endResetModel();
    Q_EMIT selectionChanged();
}

QList<ImportEntry> SmsImportModel::prepare(const QList<ParsedSms> &parsed) const
{
    // One clock reading for the whole read, so every undated row gets the same moment.
    const Instant now = m_store->clock().now();
    const QString baseCurrency = m_store->baseCurrency();
    QList<ImportEntry> rows;
    QSet<QString> seen;
    for (const ParsedSms &sms : parsed) {
        ImportEntry row;
        row.sms = sms;
        // A message whose type the parser could not tell is treated as an expense.
        row.type = sms.type.value_or(TransactionType::expense);
        row.categoryId = sms.categoryId;
        row.merchant = sms.merchant;
        row.reference = referenceOf(sms.raw);
        row.accountSuffix = accountSuffixOf(sms.raw);
        // A remembered merchant overrides the parser's category and merchant name both;
        // fromHistory records that they came from memory.
        if (const auto suggestion = m_memory.suggest(row.merchant, row.type)) {
            row.categoryId = suggestion->categoryId;
            row.merchant = suggestion->displayName;
            row.fromHistory = true;
        }

        // Without a wallet in the row's currency there are no candidates, so neither a duplicate
        // nor a refund origin can be found for that row.
        const auto wallet = walletFor(sms.currency.value_or(baseCurrency));
        const TransactionView candidates = wallet ? m_store->transactionsOf(wallet->id) : TransactionView();
        // The moment the transaction will be recorded at: a dated message still lands
        // on its own day, and a refund finds a purchase made earlier that day.
        const Instant when = whenOf(row, now);
        // A likely duplicate stays in the list but starts unticked, so the user can still add it.
        if (const auto duplicate = findDuplicate(sms.amountMinor, candidates, row.merchant, row.reference, row.type, when)) {
            row.duplicateOf = duplicate->transaction;
            row.duplicateReason = duplicate->reason;
            row.selected = false;
        }
        // Repeats are dropped after the duplicate check: the first row with a key is kept and
        // later ones never appear at all.
        const QString key = repeatKey(row, when);
        if (seen.contains(key))
            continue;
        seen.insert(key);

        // Only refunds look for the purchase they return money for. When one is found it fills an
        // empty merchant, and its category replaces the parser's unless the merchant memory
        // already set one.
        if (row.type == TransactionType::refund) {
            row.refundOrigin = findRefundOrigin(sms.amountMinor, candidates, row.merchant, when);
            if (row.refundOrigin) {
                if (row.merchant.isEmpty())
                    row.merchant = row.refundOrigin->merchant;
                if (!row.fromHistory)
                    row.categoryId = row.refundOrigin->categoryId;
            }
        }
        rows.append(row);
    }
    return rows;
}

std::optional<Wallet> SmsImportModel::walletFor(const QString &currency) const
{
    return walletFor(currency, m_store->activeWalletId());
}

// Among wallets in the currency the active one wins, otherwise the first in the store's order;
// none when no wallet has that currency. With A (EUR), B (USD) and C (USD), USD gives C while C is
// active and B while A is active.
std::optional<Wallet> SmsImportModel::walletFor(const QString &currency, const QString &activeId) const
{
    std::optional<Wallet> first;
    for (const Wallet &w : m_store->wallets()) {
        if (w.currency != currency)
            continue;
        if (w.id == activeId)
            return w;
        if (!first)
            first = w;
    }
    return first;
}

// A moment the user picked wins. Without a date in the message the row is recorded now; a dated
// message gets its own date at the current local hour and minute, so at 14:37:52 it lands on that
// date at 14:37.
Instant SmsImportModel::whenOf(const ImportEntry &row, Instant now)
{
    if (row.pickedWhen)
        return *row.pickedWhen;
    if (!row.sms.date)
        return now;
    const QTime time = now.toLocal().time();
    return Instant::fromDateTime(QDateTime(*row.sms.date, QTime(time.hour(), time.minute()), Qt::LocalTime));
}

int SmsImportModel::selectedCount() const
{
    return int(std::count_if(m_rows.cbegin(), m_rows.cend(), [](const ImportEntry &r) { return r.selected; }));
}

QString SmsImportModel::currencyOf(int row) const
{
    // The base currency is read at call time, so a row without its own currency follows a later
    // change of base currency.
    return m_rows.at(row).sms.currency.value_or(m_store->baseCurrency());
}

bool SmsImportModel::isSupported(int row) const
{
    return Currencies::isSupported(currencyOf(row));
}

// A chosen wallet is used only while it still exists in the row's currency; otherwise an explicit
// new-wallet choice is shown, then the default wallet for the currency, and the new-wallet choice
// when no wallet has that currency.
QString SmsImportModel::walletValue(int row) const
{
    const ImportEntry &r = m_rows.at(row);
    if (const auto chosen = chosenWallet(r, currencyOf(row)))
        return chosen->id;
    if (r.walletChoice == newWalletChoice)
        return newWalletChoice;
    const auto wallet = walletFor(currencyOf(row));
    return wallet ? wallet->id : newWalletChoice;
}

std::optional<Wallet> SmsImportModel::targetWallet(int row) const
{
    return targetWallet(m_rows.at(row), currencyOf(row), m_store->activeWalletId());
}

// add passes the active id it read before creating wallets, so every row resolves against the same
// active wallet.
std::optional<Wallet> SmsImportModel::targetWallet(const ImportEntry &row, const QString &currency,
                                                   const QString &activeId) const
{
    if (auto chosen = chosenWallet(row, currency))
        return chosen;
    return walletFor(currency, activeId);
}

// The chosen id has to name an existing wallet in the given currency; a stale or mismatched choice
// yields none.
std::optional<Wallet> SmsImportModel::chosenWallet(const ImportEntry &row, const QString &currency) const
{
    if (!row.walletChoice)
        return std::nullopt;
    for (const Wallet &w : m_store->wallets()) {
        if (w.id == *row.walletChoice && w.currency == currency)
            return w;
    }
    return std::nullopt;
}

void SmsImportModel::setSelected(int row, bool selected)
{
    // Out-of-range rows and unchanged values return without emitting, so views get no empty
    // change.
    if (!validRow(row) || m_rows.at(row).selected == selected)
        return;
    m_rows[row].selected = selected;
    rowChanged(row);
    Q_EMIT selectionChanged();
}

void SmsImportModel::setAllSelected(bool selected)
{
    // One dataChanged covers every row; selectionChanged is emitted even for an empty list so the
    // counts refresh.
    for (int i = 0; i < m_rows.size(); ++i)
        m_rows[i].selected = selected;
    if (!m_rows.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1));
    Q_EMIT selectionChanged();
}

void SmsImportModel::setType(int row, TransactionType type)
{
    if (!validRow(row))
        return;
    ImportEntry &r = m_rows[row];
    r.type = type;
    // The category falls back to Other only when the user did not pick it and it does not fit the
    // new type; a category the user picked is kept as it is.
    if (!r.categoryChosen && !Categories::fits(r.categoryId, type)) {
        r.categoryId = Categories::otherId.toString();
        r.fromHistory = false;
    }
    rowChanged(row);
}

void SmsImportModel::editMerchant(int row, const QString &text)
{
    if (!validRow(row))
        return;
    ImportEntry &r = m_rows[row];
    // Asks the memory again for the edited name unless the user picked a category. When the memory
    // no longer knows the name and the category came from history, the parser's category returns;
    // the merchant name itself is never replaced here.
    r.merchant = EcmaRegex::trimmed(text).toString();
    r.merchantEdited = true;
    if (!r.categoryChosen) {
        if (const auto suggestion = m_memory.suggest(r.merchant, r.type)) {
            r.categoryId = suggestion->categoryId;
            r.fromHistory = true;
        } else if (r.fromHistory) {
            r.categoryId = r.sms.categoryId;
            r.fromHistory = false;
        }
    }
    rowChanged(row);
}

// Only ids offered for picking are taken. categoryChosen then shields the category from setType,
// editMerchant and the fit check in add.
void SmsImportModel::chooseCategory(int row, const QString &categoryId)
{
    const QList<Category> &pickable = Categories::forPicking();
    const bool known =
        std::any_of(pickable.cbegin(), pickable.cend(), [&](const Category &c) { return c.id == categoryId; });
    if (!validRow(row) || !known)
        return;
    ImportEntry &r = m_rows[row];
    r.categoryId = categoryId;
    r.fromHistory = false;
    r.categoryChosen = true;
    rowChanged(row);
}

// Overrides the message's date for add and for the date status; the duplicate and refund matches
// found at read time are not recomputed.
void SmsImportModel::pickWhen(int row, Instant when)
{
    if (!validRow(row))
        return;
    m_rows[row].pickedWhen = when;
    rowChanged(row);
}

// Returns the row to whenOf's rules: the message's date, or now when it has none.
void SmsImportModel::resetWhen(int row)
{
    if (!validRow(row))
        return;
    m_rows[row].pickedWhen.reset();
    rowChanged(row);
}

// Takes the new-wallet choice or the id of an existing wallet in the row's currency; any other
// value returns false and leaves the row unchanged.
bool SmsImportModel::chooseWallet(int row, const QString &choice)
{
    if (!validRow(row))
        return false;
    const QList<Wallet> wallets = m_store->wallets();
    const bool fits = choice == newWalletChoice || std::any_of(wallets.cbegin(), wallets.cend(), [&](const Wallet &w) {
                          return w.id == choice && w.currency == currencyOf(row);
                      });
    if (!fits)
        return false;
    m_rows[row].walletChoice = choice;
    rowChanged(row);
    return true;
}

QList<Transaction> SmsImportModel::add()
{
    const Instant now = m_store->clock().now();
    // Creating a wallet makes it active; the rows still go where the review showed them,
    // in the currency and wallets of the wallet that was active.
    const QString activeId = m_store->activeWalletId();
    const QString baseCurrency = m_store->baseCurrency();
    QList<Transaction> built;
    for (const ImportEntry &row : std::as_const(m_rows)) {
        if (!row.selected)
            continue;
        // Rows in currencies the app does not support are skipped silently, even when ticked.
        const QString currency = row.sms.currency.value_or(baseCurrency);
        if (!Currencies::isSupported(currency))
            continue;
        // A wallet created here is seen by later rows through wallets(), so one currency never
        // gets two new wallets in a single add.
        auto wallet = targetWallet(row, currency, activeId);
        if (!wallet)
            wallet = m_store->addWallet(currency, currency);

        Transaction t;
        t.id = newUuid();
        t.walletId = wallet->id;
        t.type = row.type;
        t.amountMinor = row.sms.amountMinor;
        t.currency = currency;
        // A category the user picked goes in unchanged; any other category that does not fit the
        // row's type becomes Other.
        t.categoryId = row.categoryChosen || Categories::fits(row.categoryId, row.type) ? row.categoryId
                                                                                        : Categories::otherId.toString();
        t.merchant = row.merchant;
        t.occurredAt = whenOf(row, now);
        t.note = noteOf(row);
        t.createdAt = now;
        built.append(t);
    }
    // All rows reach the store in one call; nothing is sent when nothing was built.
    if (!built.isEmpty())
        m_store->addTransactions(built);
    // Undoes the switch that creating a wallet makes.
    m_store->setActiveWallet(activeId);
    return built;
}

QString SmsImportModel::noteOf(const ImportEntry &row)
{
    // With reference AB12 and a refund of Shop on Mar 5, the note reads "From message · ref AB12 ·
    // refund of Shop on Mar 5".
    QStringList parts{QStringLiteral("From message")};
    if (row.reference)
        parts.append(QStringLiteral("ref ") + *row.reference);
    if (row.refundOrigin)
        parts.append(QStringLiteral("refund of %1 on %2").arg(row.refundOrigin->merchant, monthDay(row.refundOrigin->occurredAt)));
    return parts.join(QStringLiteral(" \u00B7 "));
}

QString SmsImportModel::selectionText() const
{
    // Five rows with two ticked give "2 of 5 selected".
    return QStringLiteral("%1 of %2 selected").arg(selectedCount()).arg(m_rows.size());
}

QString SmsImportModel::addButtonText() const
{
    const int n = selectedCount();
    // Only exactly one uses the singular; zero gives "Add 0 transactions".
    return n == 1 ? QStringLiteral("Add transaction") : QStringLiteral("Add %1 transactions").arg(n);
}

QString SmsImportModel::amountText(int row) const
{
    const QString currency = currencyOf(row);
    const qint64 minor = m_rows.at(row).sms.amountMinor;
    // An unsupported currency shows the raw minor units and then the code: 1250 and ABC give "1250
    // ABC".
    return Currencies::isSupported(currency) ? Money::format(minor, currency)
                                             : QStringLiteral("%1 %2").arg(minor).arg(currency);
}

std::optional<QString> SmsImportModel::duplicateHint(int row) const
{
    const ImportEntry &r = m_rows.at(row);
    if (!r.duplicateOf)
        return std::nullopt;
    // A reference match gets its own wording; any other reason names the earlier transaction's
    // amount and merchant.
    if (r.duplicateReason == DuplicateReason::reference)
        return QStringLiteral("Already added: same bank reference. Left out; tick to add it anyway.");
    const Transaction &t = *r.duplicateOf;
    const QString money = Currencies::isSupported(t.currency) ? Money::format(t.amountMinor, t.currency)
                                                              : QString::number(t.amountMinor);
    return QStringLiteral("Looks like one you already added (%1 %2). Left out; tick to add it anyway.").arg(money, t.merchant);
}

std::optional<QString> SmsImportModel::refundHint(int row) const
{
    const ImportEntry &r = m_rows.at(row);
    if (!r.refundOrigin)
        return std::nullopt;
    return QStringLiteral("Refund for your %1 purchase on %2").arg(r.refundOrigin->merchant, monthDay(r.refundOrigin->occurredAt));
}

int SmsImportModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant SmsImportModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int row = index.row();
    const ImportEntry &r = m_rows.at(row);
    switch (role) {
    // The display role shows the same text as the amount role.
    case Qt::DisplayRole:
    case AmountTextRole:
        return amountText(row);
    case SelectedRole:
        return r.selected;
    case WillBeAddedRole:
        return willBeAdded(row);
    case AccountTextRole:
        return r.accountSuffix ? QStringLiteral("From your account or card ending ") + *r.accountSuffix : QString();
    case TypeRole:
        return TransactionTypes::jsonText(r.type);
    case MerchantRole:
        return r.merchant;
    case MerchantLabelRole:
        // Income gets "Payer"; every other type gets "Paid to".
        return r.type == TransactionType::income ? QStringLiteral("Payer") : QStringLiteral("Paid to");
    case MerchantStatusRole:
        if (r.merchant.isEmpty())
            return QStringLiteral("Not detected");
        return r.merchantEdited ? QStringLiteral("Edited by you") : QStringLiteral("Detected");
    case CategoryIdRole:
        return r.categoryId;
    case CategoryStatusRole:
        // Other counts as not selected only while the user has not picked it themselves.
        return r.categoryId == Categories::otherId && !r.categoryChosen ? QStringLiteral("Not selected")
                                                                        : QStringLiteral("Selected");
    case FromHistoryRole:
        return r.fromHistory;
    case DateStatusRole:
        if (r.pickedWhen)
            return QStringLiteral("Changed by you");
        return r.sms.date ? QStringLiteral("From message") : QStringLiteral("Not in message: today");
    case WalletStatusRole:
        // Depends only on whether the row's currency is supported.
        return isSupported(row) ? QStringLiteral("Selected") : QStringLiteral("Not supported");
    case WalletValueRole:
        return walletValue(row);
    case DuplicateHintRole:
        return duplicateHint(row).value_or(QString());
    case RefundHintRole:
        return refundHint(row).value_or(QString());
    default:
        return {};
    }
}

bool SmsImportModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Only the ticked state can be edited through the model; the result is true even when the
    // value was already set.
    if (role != SelectedRole || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return false;
    setSelected(index.row(), value.toBool());
    return true;
}

Qt::ItemFlags SmsImportModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemNeverHasChildren;
}

QHash<int, QByteArray> SmsImportModel::roleNames() const
{
    // Only these names reach QML; the display role has none, so delegates read amountText.
    return {
        {SelectedRole, "selected"},
        {WillBeAddedRole, "willBeAdded"},
        {AmountTextRole, "amountText"},
        {AccountTextRole, "accountText"},
        {TypeRole, "type"},
        {MerchantRole, "merchant"},
        {MerchantLabelRole, "merchantLabel"},
        {MerchantStatusRole, "merchantStatus"},
        {CategoryIdRole, "categoryId"},
        {CategoryStatusRole, "categoryStatus"},
        {FromHistoryRole, "fromHistory"},
        {DateStatusRole, "dateStatus"},
        {WalletStatusRole, "walletStatus"},
        {WalletValueRole, "walletValue"},
        {DuplicateHintRole, "duplicateHint"},
        {RefundHintRole, "refundHint"},
    };
}

void SmsImportModel::rowChanged(int row)
{
    // Emitted with no role list, so views refresh every role of the row.
    Q_EMIT dataChanged(index(row), index(row));
}
