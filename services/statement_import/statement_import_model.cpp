// SPDX-License-Identifier: GPL-3.0-or-later
#include "statement_import/statement_import_model.h"

#include "categories/categories.h"
#include "finance/finance_store.h"
#include "money/currencies.h"
#include "money/money.h"
#include "records/record_limits.h"
#include "records/uuid.h"
#include "statement_import/csv_mapping_memory.h"
#include "statements/foreign_category.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Joins the parts of a note: the memo, a foreign category that found no match, and the "ref" part.
const QString kSeparator = QStringLiteral(" \u00B7 ");

// What rows of one file that say the same share: date, signed amount, currency and payee.
struct RepeatKey
{
    qint64 day;
    qint64 amount;
    QString currency;
    QString payee;

    // Needs a date, so prepare() builds a key only for rows that are not unreadable. The amount is
    // signed, so income and expense of the same size differ. The payee is case-folded, so "COFFEE"
    // and "Coffee" count as the same; the currency must match exactly.
    explicit RepeatKey(const StatementEntry &e)
        : day(e.date->toJulianDay()),
          amount(e.type == TransactionType::income ? e.amountMinor : -e.amountMinor),
          currency(e.currency),
          payee(e.merchant.toCaseFolded())
    {
    }
    // Compares the same four fields that qHash() mixes, which QHash needs so that equal keys land
    // in the same bucket.
    friend bool operator==(const RepeatKey &, const RepeatKey &) = default;
};

size_t qHash(const RepeatKey &k, size_t seed = 0)
{
    return qHashMulti(seed, k.day, k.amount, k.currency, k.payee);
}

// Clears the tick as well, so that add() and selectedCount() never count an unreadable row.
void markUnreadable(StatementEntry &e, const QString &reason)
{
    e.status = StatementStatus::unreadable;
    e.reason = reason;
    e.selected = false;
}

} // namespace

// The merchant memory is learned once, from the ledger as it is here. The wallet chosen for the
// import starts as the store's active wallet.
StatementImportModel::StatementImportModel(FinanceStore *store, CsvMappingMemory *mappings, QObject *parent)
    : QObject(parent),
      m_store(store),
      m_mappings(mappings),
      m_memory(MerchantMemory::from(store->allTransactions())),
      m_walletId(store->activeWalletId())
{
    // The indexes point into the store's list, which a change may replace.
    connect(store, &FinanceStore::changed, this, [this] { m_indexes.clear(); });
}

StatementFile StatementImportModel::readFile(const QString &path, const StatementReadOptions &options,
                                            const std::function<void(int percent)> &progress)
{
    // The size is checked before the file is opened, so a file over the limit is refused without
    // reading it.
    const QFileInfo info(path);
    if (info.isFile() && info.size() > StatementFile::maxBytes)
        return StatementFile::failure(StatementFile::tooLargeError());
    QFile f(path);
    if (!info.isFile() || !f.open(QIODevice::ReadOnly))
        return StatementFile::failure(QStringLiteral("Cannot read %1: %2").arg(path, info.exists() ? f.errorString() : QStringLiteral("no such file")));
    // Read one byte past the limit, so that a file that grew meanwhile is still refused. In
    // pieces, so that a slow disk or network folder can show how far it has come.
    constexpr qint64 kPiece = 256 * 1024;
    // Never below 1, so the progress sum cannot divide by zero on an empty file.
    const qint64 size = std::max<qint64>(info.size(), 1);
    QByteArray bytes;
    bytes.reserve(qsizetype(std::min<qint64>(info.size(), StatementFile::maxBytes) + 1));
    // Each read asks at most for what is left to reach maxBytes + 1, so the buffer never grows
    // beyond that. For a 600 KiB file the pieces are 256, 256 and 88 KiB, and progress reports 42,
    // 85 and 100.
    while (bytes.size() <= StatementFile::maxBytes) {
        const QByteArray piece = f.read(std::min<qint64>(kPiece, StatementFile::maxBytes + 1 - bytes.size()));
        if (piece.isEmpty())
            break;
        bytes.append(piece);
        if (progress)
            progress(int(std::min<qint64>(100, bytes.size() * 100 / size)));
    }
    // A final 100 is sent even when the loop stopped early or read nothing.
    if (progress)
        progress(100);
    return StatementFile::read(bytes, options);
}

bool StatementImportModel::open(const QString &path, const StatementReadOptions &options)
{
    return load(readFile(path, options), options);
}

// An explicit date order in `options` wins over the remembered one. The rows are rebuilt even when
// the file failed, and the result only tells whether it was read without error.
bool StatementImportModel::load(StatementFile file, const StatementReadOptions &options)
{
    m_file = std::move(file);
    if (m_file.error().isEmpty() && m_file.format() == StatementFormat::csv && m_mappings) {
        if (auto remembered = m_mappings->mappingFor(m_file.headerKey(), m_file.table().columnCount())) {
            if (options.dateOrder)
                remembered->dateOrder = *options.dateOrder;
            m_file.setMapping(*remembered);
        }
    }
    prepare();
    return m_file.error().isEmpty();
}

int StatementImportModel::selectedCount() const
{
    return int(std::count_if(m_rows.cbegin(), m_rows.cend(), [](const StatementEntry &r) { return r.selected; }));
}

// Like setDateOrder(), this rebuilds every row, so earlier ticks and chosen categories go back to
// their defaults.
void StatementImportModel::setMapping(const CsvMapping &mapping)
{
    m_file.setMapping(mapping);
    prepare();
}

void StatementImportModel::setDateOrder(DateOrder order)
{
    m_file.setDateOrder(order);
    prepare();
}

// An unknown id gives false and changes nothing. The rows are rebuilt because the duplicate
// checks, and the currency of rows that name none, depend on the chosen wallet.
bool StatementImportModel::setWallet(const QString &walletId)
{
    const QList<Wallet> wallets = m_store->wallets();
    const auto chosen = std::find_if(wallets.cbegin(), wallets.cend(), [&](const Wallet &w) { return w.id == walletId; });
    if (chosen == wallets.cend())
        return false;
    m_walletId = walletId;
    // Choosing a wallet of a currency takes back an earlier "new wallet" for it.
    m_newWalletCurrencies.remove(chosen->currency);
    prepare();
    return true;
}

// The wallet is looked up live in the store each time, and the result is none when no current
// wallet has the chosen id.
std::optional<Wallet> StatementImportModel::wallet() const
{
    for (const Wallet &w : m_store->wallets()) {
        if (w.id == m_walletId)
            return w;
    }
    return std::nullopt;
}

// Rows in this currency then go to a wallet that add() creates, and they are not checked for
// duplicates.
bool StatementImportModel::useNewWallet(const QString &currency)
{
    if (!Currencies::isSupported(currency))
        return false;
    m_newWalletCurrencies.insert(currency);
    prepare();
    return true;
}

// The order of choice is: no wallet for a currency marked new; else the wallet chosen here, when
// it has the currency; else the store's active wallet of that currency; else the first of the
// store's wallets that has it. For example, with a chosen EUR wallet and USD rows, stored USD
// wallets A then B, and B active, the rows go to B.
std::optional<Wallet> StatementImportModel::targetWallet(const QString &currency) const
{
    if (m_newWalletCurrencies.contains(currency))
        return std::nullopt;
    const QString activeId = m_store->activeWalletId();
    std::optional<Wallet> active;
    std::optional<Wallet> first;
    for (const Wallet &w : m_store->wallets()) {
        if (w.currency != currency)
            continue;
        if (w.id == m_walletId)
            return w;
        if (w.id == activeId)
            active = w;
        if (!first)
            first = w;
    }
    return active ? active : first;
}

// Built on first use for each wallet and kept until the store changes. The index lives behind a
// shared pointer, so the reference given out stays valid while the hash grows.
const DuplicateIndex &StatementImportModel::indexOf(const QString &walletId)
{
    auto &index = m_indexes[walletId];
    if (!index)
        index = std::make_shared<DuplicateIndex>(m_store->storedTransactions(), walletId);
    return *index;
}

StatementEntry StatementImportModel::entryOf(const StatementRow &read, const QString &walletCurrency)
{
    StatementEntry e;
    e.date = read.date;
    e.amount = read.amount;
    // A row keeps its own currency only when the format names currencies and the row gives one;
    // otherwise it takes the chosen wallet's, which is empty when there is no wallet.
    e.currency = m_file.namesCurrencies() && !read.currency.isEmpty() ? read.currency : walletCurrency;
    // The payee names the merchant; a memo does when there is no payee. Banks write long
    // payees; the ledger holds merchants to the same length the form does.
    e.merchant = RecordLimits::cutTo(read.payee.isEmpty() ? read.memo : read.payee, RecordLimits::merchantMax);
    // The memo is kept only beside a payee, and only when it differs; otherwise it is already the
    // merchant or repeats it.
    e.note = read.payee.isEmpty() || read.memo == read.payee ? QString() : read.memo;
    if (!read.reference.isEmpty())
        e.reference = read.reference;

    // The amount is worked out even for a row that is unreadable for another reason,
    // so that the review can still show it.
    QString amountProblem;
    // The problems are checked in this order: missing currency, unsupported currency, then
    // conversion. A problem reported by the reader wins over any of these.
    if (e.currency.isEmpty()) {
        amountProblem = QStringLiteral("Currency missing");
    } else if (!Currencies::isSupported(e.currency)) {
        amountProblem = QStringLiteral("Unsupported currency");
    } else if (read.amount) {
        const MinorAmount minor = read.amount->toMinor(Currencies::info(e.currency).digits, e.currency);
        amountProblem = minor.problem;
        // The sign is dropped here and carried by `type` instead.
        e.amountMinor = std::abs(minor.minor);
    }
    if (!read.problem.isEmpty())
        markUnreadable(e, read.problem);
    else if (!amountProblem.isEmpty())
        markUnreadable(e, amountProblem);
    // A negative amount is an expense and a positive one is income. Zero is an expense, and a row
    // with no amount at all comes out as income.
    e.type = read.amount && read.amount->isNegative() ? TransactionType::expense : TransactionType::income;
    if (read.amount && read.amount->isZero())
        e.type = TransactionType::expense;

    // Another program's category where ours has it; else what the merchant had before.
    const auto mapped = read.category.isEmpty() ? std::nullopt : ForeignCategory::match(read.category, e.type);
    if (mapped) {
        e.categoryId = *mapped;
    } else if (const auto suggestion = m_memory.suggest(e.merchant, e.type)) {
        e.categoryId = suggestion->categoryId;
        e.fromHistory = true;
    } else {
        // Built once and shared by all later calls.
        static const QString other = Categories::otherId.toString();
        e.categoryId = other;
    }
    // An unmatched foreign category is kept in the note so that it is not lost: note "Lunch" with
    // category "Dining out" gives "Lunch · Dining out".
    if (!read.category.isEmpty() && !mapped)
        e.note = e.note.isEmpty() ? read.category : e.note + kSeparator + read.category;
    return e;
}

// Each row is built from the file, checked against the ledger of its target wallet, then checked
// against the earlier rows of the file, and ticked only when it stays fresh.
void StatementImportModel::prepare()
{
    // Room for every row first: moving rows of this size into a growing list costs more than
    // everything else done for them.
    m_rows.clear();
    m_rows.reserve(m_file.rows().size());
    // Rows that say the same, chained in file order: the first and last of each kind, and
    // each row's next of its kind. Most rows are alone of their kind; a list per kind
    // would cost an allocation per row.
    struct Chain
    {
        int first;
        int last;
    };
    QHash<RepeatKey, Chain> kinds;
    kinds.reserve(m_file.rows().size());
    // -1 ends a chain.
    QList<int> nextOfKind(m_file.rows().size(), -1);
    const auto own = wallet();
    const QString walletCurrency = own ? own->currency : QString();
    // targetWallet() walks the store's wallets, so its answer is kept per currency and computed
    // once for each currency rather than once for each row.
    QHash<QString, std::optional<Wallet>> targets;
    for (qsizetype i = 0; i < m_file.rows().size(); ++i) {
        const StatementRow &read = m_file.rows().at(i);
        m_rows.append(entryOf(read, walletCurrency));
        StatementEntry &e = m_rows.last();
        if (e.status != StatementStatus::unreadable) {
            const LocalDayTimes::Day &day = m_days.of(*read.date);
            auto target = targets.find(e.currency);
            if (target == targets.end())
                target = targets.insert(e.currency, targetWallet(e.currency));
            // With no target wallet a new one will be created, so there is no ledger to check
            // against.
            if (*target) {
                const auto &wallet = **target;
                if (const auto found = indexOf(wallet.id).find(e.amountMinor, e.merchant, e.reference, e.type, day)) {
                    e.duplicateReason = found->reason;
                    e.duplicateOf = found->transaction.id;
                    e.status = StatementStatus::duplicate;
                    e.reason = found->reason == DuplicateReason::reference
                        ? QStringLiteral("Already added: same bank reference")
                        : QStringLiteral("Already added: same date, amount and merchant");
                }
            }
            // Two equal rows may be two equal coffees: the later one waits for a tick.
            RepeatKey key(e);
            const auto kind = kinds.find(key);
            if (kind == kinds.end()) {
                kinds.emplace(std::move(key), Chain{int(i), int(i)});
            } else {
                // Earlier rows of the kind are walked in file order, and the first whose reference
                // does not conflict (either one has none, or both are equal) becomes `repeatOf`.
                // Rows 2 and 5 with references "A" and "B" do not repeat each other, while a later
                // row 7 with no reference repeats row 2.
                for (int j = kind->first; j >= 0; j = nextOfKind.at(j)) {
                    const auto &other = m_rows.at(j).reference;
                    if (!e.reference || !other || *other == *e.reference) {
                        e.repeatOf = j;
                        break;
                    }
                }
                // The row joins its chain only after the search, so it never finds itself.
                nextOfKind[kind->last] = int(i);
                kind->last = int(i);
            }
            // A duplicate stays a duplicate even when it also repeats an earlier row. The text
            // counts rows from 1, so `repeatOf` 0 reads as "row 1".
            if (e.status == StatementStatus::fresh && e.repeatOf) {
                e.status = StatementStatus::repeated;
                e.reason = QStringLiteral("Same date, amount and payee as row %1 of this file").arg(*e.repeatOf + 1);
            }
            e.selected = e.status == StatementStatus::fresh;
        }
    }
    // Views reload the rows before the count line and the add button update.
    Q_EMIT rowsReset();
    Q_EMIT selectionChanged();
}

void StatementImportModel::setSelected(int row, bool selected)
{
    // An out-of-range row, an unchanged tick or an unreadable row changes nothing and sends no
    // signal.
    if (!validRow(row) || m_rows.at(row).selected == selected || m_rows.at(row).status == StatementStatus::unreadable)
        return;
    m_rows[row].selected = selected;
    Q_EMIT rowChanged(row);
    Q_EMIT selectionChanged();
}

void StatementImportModel::setAllSelected(bool selected)
{
    for (int i = 0; i < m_rows.size(); ++i) {
        StatementEntry &r = m_rows[i];
        if (r.status != StatementStatus::unreadable && r.selected != selected) {
            r.selected = selected;
            Q_EMIT rowChanged(i);
        }
    }
    // Sent once, even when no row changed.
    Q_EMIT selectionChanged();
}

void StatementImportModel::chooseCategory(int row, const QString &categoryId)
{
    const QList<Category> &pickable = Categories::forPicking();
    const bool known = std::any_of(pickable.cbegin(), pickable.cend(), [&](const Category &c) { return c.id == categoryId; });
    // Only ids on the picking list are accepted. A chosen category is kept by add() even when
    // Categories::fits() would reject it for the row's type.
    if (!validRow(row) || !known)
        return;
    StatementEntry &r = m_rows[row];
    r.categoryId = categoryId;
    r.fromHistory = false;
    r.categoryChosen = true;
    Q_EMIT rowChanged(row);
}

QList<Transaction> StatementImportModel::add()
{
    const Instant now = m_store->clock().now();
    // Creating a wallet makes it active; the one active now stays so.
    const QString activeId = m_store->activeWalletId();
    // Wallets made during this call, by currency, so that many rows in one new currency share a
    // single new wallet.
    QHash<QString, Wallet> created;
    QList<Transaction> built;
    built.reserve(selectedCount());
    for (const StatementEntry &row : std::as_const(m_rows)) {
        if (!row.selected || row.status == StatementStatus::unreadable)
            continue;
        // targetWallet() gives none for a currency marked new or one that no wallet has, so a
        // wallet is created here.
        auto wallet = created.contains(row.currency) ? created.value(row.currency) : targetWallet(row.currency);
        if (!wallet) {
            wallet = m_store->addWallet(row.currency, row.currency);
            created.insert(row.currency, *wallet);
        }
        Transaction t;
        t.id = newUuid();
        t.walletId = wallet->id;
        t.type = row.type;
        t.amountMinor = row.amountMinor;
        t.currency = row.currency;
        // A category that was not chosen and does not suit the type becomes "other".
        t.categoryId = row.categoryChosen || Categories::fits(row.categoryId, row.type) ? row.categoryId
                                                                                        : Categories::otherId.toString();
        t.merchant = row.merchant;
        // Each transaction is placed at noon of the row's local day.
        t.occurredAt = m_days.of(*row.date).noon;
        t.note = noteOf(row);
        t.createdAt = now;
        built.append(std::move(t));
    }
    // Nothing ticked means no store write and no remembered mapping.
    if (built.isEmpty())
        return built;
    // All transactions are stored in one call, before the active wallet is restored and the CSV
    // mapping remembered.
    m_store->addTransactions(built);
    if (!created.isEmpty() && !activeId.isEmpty())
        m_store->setActiveWallet(activeId);
    if (m_mappings && m_file.format() == StatementFormat::csv)
        m_mappings->remember(m_file.headerKey(), m_file.mapping());
    return built;
}

// The ledger is searched by id on each call, and the result is none when no stored transaction has
// that id any more.
std::optional<Transaction> StatementImportModel::duplicateOf(int row) const
{
    if (!validRow(row) || m_rows.at(row).duplicateOf.isEmpty())
        return std::nullopt;
    for (const Transaction &t : m_store->storedTransactions()) {
        if (t.id == m_rows.at(row).duplicateOf)
            return t;
    }
    return std::nullopt;
}

QString StatementImportModel::amountText(int row) const
{
    const StatementEntry &r = m_rows.at(row);
    // Without a recordable amount (0, or an unsupported currency) the raw amount and code are
    // shown; otherwise the sign comes from the type, so an expense of 450 formats as -450.
    if (r.amountMinor == 0 || !Currencies::isSupported(r.currency))
        return r.amount ? r.amount->toString() + u' ' + r.currency : QString();
    return Money::format(r.type == TransactionType::expense ? -r.amountMinor : r.amountMinor, r.currency);
}

// The note comes first and the reference after it, as in "Lunch · ref 123". The result is empty
// when the row has neither.
QString StatementImportModel::noteOf(const StatementEntry &row)
{
    QStringList parts;
    if (!row.note.isEmpty())
        parts.append(row.note);
    if (row.reference)
        parts.append(QStringLiteral("ref ") + *row.reference);
    return parts.join(kSeparator);
}
