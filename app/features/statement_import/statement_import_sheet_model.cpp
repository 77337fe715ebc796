// SPDX-License-Identifier: GPL-3.0-or-later
#include "statement_import_sheet_model.h"

#include "app_services/app_services.h"
#include "categories/categories.h"
#include "category_choices/category_choices.h"
#include "context/app_context.h"
#include "finance/finance_store.h"
#include "statement_csv_mapping.h"
#include "statement_import/csv_mapping_memory.h"
#include "statement_import/statement_import_model.h"

#include <QFileInfo>
#include <QLocale>
#include <QQmlEngine>
#include <QThread>
#include <QTimer>
#include <QUrl>

namespace {

// Backs the statement-import sheet. It is a list model over a StatementImportModel's rows, adds
// the texts, counts and wallet choices around them, and owns a StatementCsvMapping child for the
// CSV column controls. start replaces the import with a fresh one bound to the store and the
// remembered CSV mappings. openFile then reads the file on a worker thread, while a 100 ms timer
// copies the worker's shared progress counter into readPercent. A generation counter, bumped by
// each start and openFile, lets finishRead drop the results of superseded reads. While a read
// runs, error and loaded hide the previous file's state.
const QString kSeparator = QStringLiteral(" \u00B7 ");

// A count of 1 gives the fixed singular text. Every other count, 0 included, fills %1, so 0 gives
// "0 transactions".
QString plural(qsizetype n, const QString &one, const QString &many)
{
    return n == 1 ? one : many.arg(n);
}

// The unreadable case and any value outside the listed cases both end up as "Unreadable".
QString statusText(StatementStatus status)
{
    switch (status) {
    case StatementStatus::fresh:
        return QStringLiteral("New");
    case StatementStatus::duplicate:
        return QStringLiteral("Already added");
    case StatementStatus::repeated:
        return QStringLiteral("Repeated");
    case StatementStatus::unreadable:
        break;
    }
    return QStringLiteral("Unreadable");
}

QString newWalletLabel(const QString &currency)
{
    return QStringLiteral("New %1 wallet").arg(currency);
}

} // namespace

StatementImportSheetModel::StatementImportSheetModel(QObject *parent)
    : QAbstractListModel(parent), m_csv(new StatementCsvMapping(this)), m_progressTimer(new QTimer(this))
{
    // The worker only stores into an atomic, so progress is polled. While m_workerPercent is null,
    // a tick does nothing.
    m_progressTimer->setInterval(100);
    connect(m_progressTimer, &QTimer::timeout, this, [this] {
        if (m_workerPercent)
            setReadPercent(m_workerPercent->load());
    });
}

StatementImportSheetModel::~StatementImportSheetModel()
{
    // m_import is freed before the child mapping object is destroyed, so the mapping is detached
    // first and never holds a pointer to a freed import.
    m_csv->setModel(nullptr);
    // The worker only touches its own file and result, but its thread must end first.
    if (m_reader)
        m_reader->wait();
}

void StatementImportSheetModel::componentComplete()
{
    if (AppContext *context = AppContext::of(qmlEngine(this)))
        setStore(&context->services().store());
}

void StatementImportSheetModel::setStore(FinanceStore *store)
{
    m_store = store;
    // Remembered mappings live in the store's preferences. A null store leaves no memory, and
    // start then makes no import.
    m_mappings = store ? std::make_unique<CsvMappingMemory>(store->preferences()) : nullptr;
    start();
}

void StatementImportSheetModel::start()
{
    // Bumping the generation orphans any read still running, so its finishRead returns without
    // touching the new import.
    ++m_generation;
    setReading(false);
    // The reset brackets the swap of m_import, so views never ask for rows of a destroyed import.
    // The mapping is detached inside it for the same reason.
    beginResetModel();
    m_csv->setModel(nullptr);
    m_import.reset();
    m_fileName.clear();
    if (m_store) {
        m_import = std::make_unique<StatementImportModel>(m_store, m_mappings.get());
        // Connections die with the old import, so each new one must be watched again.
        watch();
        m_csv->setModel(m_import.get());
    }
    endResetModel();
    Q_EMIT fileChanged();
    Q_EMIT rowsChanged();
    Q_EMIT selectionChanged();
}

void StatementImportSheetModel::watch()
{
    StatementImportModel *import = m_import.get();
    // The import has changed its rows by the time it says so: the reset only tells the views.
    connect(import, &StatementImportModel::rowsReset, this, [this] {
        beginResetModel();
        endResetModel();
        Q_EMIT rowsChanged();
    });
    // A single-row edit in the import becomes a dataChanged for just that index.
    connect(import, &StatementImportModel::rowChanged, this, [this](int row) {
        Q_EMIT dataChanged(index(row), index(row));
    });
    connect(import, &StatementImportModel::selectionChanged, this, &StatementImportSheetModel::selectionChanged);
}

void StatementImportSheetModel::openFile(const QString &pathOrUrl)
{
    if (!m_import)
        return;
    // A file: URL is turned into a local path. Any other input, such as a plain path, is used as
    // given.
    const QUrl url(pathOrUrl);
    const QString path = url.isLocalFile() ? url.toLocalFile() : pathOrUrl;
    const quint64 generation = ++m_generation;
    // Setting the name and the reading flag first makes loaded and error false at once, which
    // hides the old file's texts during the read.
    m_fileName = QFileInfo(path).fileName();
    setReading(true);
    Q_EMIT fileChanged();

    // The worker lambda captures only these shared objects and the path, not this object. It can
    // therefore write the result and the progress after openFile has returned.
    auto result = std::make_shared<StatementFile>();
    auto percent = std::make_shared<std::atomic<int>>(0);
    m_workerPercent = percent;
    setReadPercent(0);
    m_progressTimer->start();
    QThread *reader = QThread::create([path, result, percent] {
        *result = StatementImportModel::readFile(path, {}, [percent](int done) { percent->store(done); });
    });
    // finished is emitted on the worker thread but delivered to this object's thread, so
    // finishRead runs on the GUI thread. The captured generation decides whether the result still
    // applies.
    connect(reader, &QThread::finished, this, [this, generation, result] { finishRead(generation, *result); });
    // Each thread object deletes itself once done, and m_reader is pointed at the newest one.
    connect(reader, &QThread::finished, reader, &QObject::deleteLater);
    m_reader = reader;
    reader->start();
}

void StatementImportSheetModel::finishRead(quint64 generation, const StatementFile &file)
{
    // A stale generation, or a missing import, drops the result. In that case the newer read's
    // timer keeps running.
    if (generation != m_generation || !m_import)
        return;
    m_progressTimer->stop();
    // This shows 100 even when the last poll saw a lower value.
    setReadPercent(100);
    m_import->load(file);
    setReading(false);
    // What the rows said while the file was still being read waited for it.
    Q_EMIT fileChanged();
    Q_EMIT rowsChanged();
    Q_EMIT selectionChanged();
}

void StatementImportSheetModel::setReadPercent(int percent)
{
    if (m_readPercent == percent)
        return;
    m_readPercent = percent;
    Q_EMIT readPercentChanged();
}

void StatementImportSheetModel::setReading(bool reading)
{
    if (m_reading == reading)
        return;
    m_reading = reading;
    Q_EMIT readingChanged();
}

QString StatementImportSheetModel::error() const
{
    // During a read the old import's error is hidden, and it shows again only once the new file is
    // loaded.
    return m_import && !m_reading ? m_import->error() : QString();
}

bool StatementImportSheetModel::loaded() const
{
    // A file name is required, so a fresh import with no file opened is not loaded even though it
    // has no error.
    return m_import && !m_reading && !m_fileName.isEmpty() && m_import->error().isEmpty();
}

QString StatementImportSheetModel::formatText() const
{
    if (!loaded())
        return {};
    switch (m_import->file().format()) {
    case StatementFormat::ofx:
        return QStringLiteral("OFX statement");
    case StatementFormat::qif:
        return QStringLiteral("QIF file");
    case StatementFormat::csv:
        break;
    }
    // CSV, and any format not listed above, reads as "CSV file".
    return QStringLiteral("CSV file");
}

int StatementImportSheetModel::count() const
{
    return m_import ? int(m_import->rows().size()) : 0;
}

QString StatementImportSheetModel::summaryText() const
{
    if (!loaded())
        return {};
    // Each comparison adds 0 or 1, so one pass counts all three statuses. For example, 12 rows
    // with 2 duplicates and 1 unreadable give "12 transactions · 2 already added · 1 unreadable".
    qsizetype duplicates = 0, repeated = 0, unreadable = 0;
    for (const StatementEntry &row : m_import->rows()) {
        duplicates += row.status == StatementStatus::duplicate;
        repeated += row.status == StatementStatus::repeated;
        unreadable += row.status == StatementStatus::unreadable;
    }
    QStringList parts{plural(count(), QStringLiteral("1 transaction"), QStringLiteral("%1 transactions"))};
    if (duplicates > 0)
        parts.append(QStringLiteral("%1 already added").arg(duplicates));
    if (repeated > 0)
        parts.append(QStringLiteral("%1 repeated").arg(repeated));
    if (unreadable > 0)
        parts.append(QStringLiteral("%1 unreadable").arg(unreadable));
    return parts.join(kSeparator);
}

QString StatementImportSheetModel::selectionText() const
{
    // Gives text such as "3 of 12 selected".
    return m_import ? QStringLiteral("%1 of %2 selected").arg(m_import->selectedCount()).arg(count()) : QString();
}

QString StatementImportSheetModel::toggleAllText() const
{
    return m_import && m_import->selectedCount() > 0 ? QStringLiteral("Untick all") : QStringLiteral("Tick all");
}

QString StatementImportSheetModel::addText() const
{
    const int n = m_import ? m_import->selectedCount() : 0;
    return plural(n, QStringLiteral("Add 1 transaction"), QStringLiteral("Add %1 transactions"));
}

bool StatementImportSheetModel::canAdd() const
{
    // Adding also needs a loaded file, so nothing can be added while reading or after an error.
    return loaded() && m_import->selectedCount() > 0;
}

QString StatementImportSheetModel::walletLabel(const QString &currency) const
{
    const auto wallet = m_import->targetWallet(currency);
    // With no existing target wallet the rows go to a new one, labelled by currency, for example
    // "New EUR wallet".
    return wallet ? wallet->name : newWalletLabel(currency);
}

QVariantList StatementImportSheetModel::targets() const
{
    QVariantList out;
    // No loaded file, or a file with no rows, gives no target groups.
    if (!loaded() || count() == 0)
        return out;
    const auto choice = [](const QString &value, const QString &label, const QString &icon, bool selected) {
        return QVariantMap{{QStringLiteral("value"), value},
                           {QStringLiteral("label"), label},
                           {QStringLiteral("icon"), icon},
                           {QStringLiteral("selected"), selected}};
    };
    const QList<Wallet> wallets = m_store->wallets();
    // When the file names no currencies there is a single group. Its choices are every wallet,
    // labelled name · currency, with the import's current wallet selected.
    if (!m_import->file().namesCurrencies()) {
        // The rows take the currency of the wallet they go to: any wallet will do.
        const auto own = m_import->wallet();
        QVariantList choices;
        for (const Wallet &w : wallets)
            choices.append(choice(w.id, w.name + kSeparator + w.currency, QStringLiteral("account_balance_wallet"),
                                  own && own->id == w.id));
        // The label names no currency: the rows follow whichever wallet is chosen.
        out.append(QVariantMap{{QStringLiteral("currency"), own ? own->currency : QString()},
                               {QStringLiteral("followsWallet"), true},
                               {QStringLiteral("walletLabel"), own ? own->name : QString()},
                               {QStringLiteral("choices"), choices}});
        return out;
    }
    // Otherwise there is one group per distinct currency of the readable rows, in first-seen
    // order. Unreadable rows add no currency.
    QStringList currencies;
    for (const StatementEntry &row : m_import->rows()) {
        if (row.status != StatementStatus::unreadable && !currencies.contains(row.currency))
            currencies.append(row.currency);
    }
    for (const QString &currency : std::as_const(currencies)) {
        const auto target = m_import->targetWallet(currency);
        QVariantList choices;
        for (const Wallet &w : wallets) {
            if (w.currency == currency)
                choices.append(choice(w.id, w.name, QStringLiteral("account_balance_wallet"), target && target->id == w.id));
        }
        // Each currency group ends with a new-wallet entry, which is selected when no existing
        // wallet is the target.
        choices.append(choice(newWalletValue, newWalletLabel(currency), QStringLiteral("add_card"), !target));
        out.append(QVariantMap{{QStringLiteral("currency"), currency},
                               {QStringLiteral("walletLabel"), walletLabel(currency)},
                               {QStringLiteral("choices"), choices}});
    }
    return out;
}

void StatementImportSheetModel::setSelected(int row, bool selected)
{
    if (m_import)
        m_import->setSelected(row, selected);
}

void StatementImportSheetModel::toggleAll()
{
    if (m_import)
        m_import->setAllSelected(m_import->selectedCount() == 0);
}

void StatementImportSheetModel::chooseCategory(int row, const QString &categoryId)
{
    if (m_import)
        m_import->chooseCategory(row, categoryId);
}

bool StatementImportSheetModel::chooseTarget(const QString &currency, const QString &value)
{
    if (!m_import)
        return false;
    // newWalletValue asks for a fresh wallet in that currency. Any other value is treated as a
    // wallet id, and the currency is then not used.
    return value == newWalletValue ? m_import->useNewWallet(currency) : m_import->setWallet(value);
}

int StatementImportSheetModel::add()
{
    // Returns how many rows were added. With nothing ticked or no loaded file the import is not
    // called and the result is 0.
    return canAdd() ? int(m_import->add().size()) : 0;
}

int StatementImportSheetModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: only the invalid root index has children.
    return parent.isValid() ? 0 : count();
}

QVariant StatementImportSheetModel::data(const QModelIndex &index, int role) const
{
    // checkIndex rejects invalid indices, those with a parent, and those of another model, so
    // rows().at always gets a row that exists.
    if (!m_import || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const StatementEntry &row = m_import->rows().at(index.row());
    switch (role) {
    case SelectedRole:
        return row.selected;
    case SelectableRole:
        return row.status != StatementStatus::unreadable;
    case DateTextRole:
        // English month names are used whatever the system locale, as in "Mar 5, 2025". A row
        // without a date reads "No date".
        return row.date ? QLocale(QLocale::English).toString(*row.date, QStringLiteral("MMM d, yyyy"))
                             : QStringLiteral("No date");
    // DisplayRole and merchant share the payee text, with "No payee" when it is empty.
    case Qt::DisplayRole:
    case MerchantRole:
        return row.merchant.isEmpty() ? QStringLiteral("No payee") : row.merchant;
    case NoteRole:
        return row.note;
    case AmountTextRole:
        return m_import->amountText(index.row());
    case IncomeRole:
        return row.type == TransactionType::income;
    case TypeTextRole:
        // Any type other than income, refund included, reads as "Expense".
        return row.type == TransactionType::income ? QStringLiteral("Income") : QStringLiteral("Expense");
    case CategoryIdRole:
        return row.categoryId;
    case CategoryLabelRole:
        return Categories::byId(row.categoryId).label;
    case CategoryIconRole:
        return Categories::byId(row.categoryId).icon;
    case CategoryColorRole:
        return CategoryChoices::colorName(Categories::byId(row.categoryId).color);
    case FromHistoryRole:
        return row.fromHistory;
    case StatusRole:
        return StatementStatuses::jsonText(row.status);
    case StatusTextRole:
        return statusText(row.status);
    case ReasonRole:
        return row.reason;
    default:
        return {};
    }
}

QHash<int, QByteArray> StatementImportSheetModel::roleNames() const
{
    // DisplayRole has no name here, so QML reaches the payee through merchant.
    return {
        {SelectedRole, "selected"},
        {SelectableRole, "selectable"},
        {DateTextRole, "dateText"},
        {MerchantRole, "merchant"},
        {NoteRole, "note"},
        {AmountTextRole, "amountText"},
        {IncomeRole, "income"},
        {TypeTextRole, "typeText"},
        {CategoryIdRole, "categoryId"},
        {CategoryLabelRole, "categoryLabel"},
        {CategoryIconRole, "categoryIcon"},
        {CategoryColorRole, "categoryColor"},
        {FromHistoryRole, "fromHistory"},
        {StatusRole, "status"},
        {StatusTextRole, "statusText"},
        {ReasonRole, "reason"},
    };
}
