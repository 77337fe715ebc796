// SPDX-License-Identifier: GPL-3.0-or-later
// Saving, deleting and the receipt: the parts of the form that touch the ledger and the disk.
#include "transaction_form_model.h"

#include "controls/toast_center.h"
#include "finance/finance_store.h"
#include "ledger_actions/deletion_undo.h"
#include "money/money.h"
#include "receipts/receipts.h"
#include "records/uuid.h"

#include <QTimer>

void TransactionFormModel::loadReceipt(const QString &id)
{
    // The read is scheduled only when a receipt is stored for this id.
    if (!m_receipts || !m_receipts->has(id))
        return;
    // After the sheet is up, so opening it never waits on the disk.
    QTimer::singleShot(0, this, [this, id] {
        // By the time the deferred read runs, any of several things may have changed: the user may
        // have attached or removed a receipt, Receipts may have been destroyed, or begin may have
        // opened another record. Any of these cancels the read, so it never overwrites newer
        // state.
        if (m_receiptChanged || !m_receipts || !m_existing || m_existing->id != id)
            return;
        if (const std::optional<QByteArray> bytes = m_receipts->read(id)) {
            m_receipt = *bytes;
            Q_EMIT receiptUpdated();
        }
    });
}

void TransactionFormModel::attachReceipt(const QByteArray &bytes)
{
    // Empty bytes are ignored; removing a receipt goes through removeReceipt, which also marks the
    // receipt as changed.
    if (bytes.isEmpty())
        return;
    m_receipt = bytes;
    m_receiptChanged = true;
    Q_EMIT receiptUpdated();
}

void TransactionFormModel::removeReceipt()
{
    m_receipt.clear();
    m_receiptChanged = true;
    Q_EMIT receiptUpdated();
}

bool TransactionFormModel::save()
{
    // Messages are switched on first, so the error getters return text and the fields show it even
    // when save then fails.
    showMessages();
    if (!m_store || !amountError().isEmpty() || !merchantError().isEmpty())
        return false;
    const std::optional<qint64> amount = m_amountReading.minor;
    // Both errors are already empty here, but the amount is checked again before it is
    // dereferenced.
    if (!amount)
        return false;
    const Instant stamp = now();
    const Instant occurredAt = Instant::fromDateTime(m_date);
    Transaction t;
    if (m_existing) {
        // Starting from a copy of the existing record keeps its id, wallet, currency and creation
        // time; only the fields the form edits are replaced. A new record gets a fresh id, the
        // active wallet and the form's currency.
        t = *m_existing;
        t.type = m_type;
        t.amountMinor = *amount;
        t.categoryId = m_categoryId;
        t.merchant = m_merchant.trimmed();
        t.note = m_note.trimmed();
        t.occurredAt = occurredAt;
    } else {
        t.id = newUuid();
        t.walletId = m_store->activeWalletId();
        t.type = m_type;
        t.amountMinor = *amount;
        t.currency = m_currency;
        t.categoryId = m_categoryId;
        t.merchant = m_merchant.trimmed();
        t.note = m_note.trimmed();
        t.occurredAt = occurredAt;
        t.createdAt = stamp;
        t.updatedAt = stamp;
    }
    // A receipt that cannot be written is dropped; the transaction matters more.
    if (m_receiptChanged && m_receipts) {
        // The receipt is written only when it was changed in this form. It is stored under t.id,
        // which is why a new record's id has to be made before this step.
        if (m_receipt.isEmpty())
            m_receipts->remove(t.id);
        else
            m_receipts->save(t.id, m_receipt);
    }
    if (m_existing)
        m_store->updateTransaction(t);
    else
        m_store->addTransaction(t);
    return true;
}

void TransactionFormModel::showMessages()
{
    // This emits only on the first attempt; later attempts change nothing until begin resets the
    // flag.
    if (m_validated)
        return;
    m_validated = true;
    Q_EMIT amountChanged();
    Q_EMIT merchantChanged();
}

bool TransactionFormModel::deleteTransaction()
{
    if (!m_store || !m_existing)
        return false;
    // Deletion and its undo toast are left to DeletionUndo. The method reports false only when
    // there is no store or no record being edited.
    DeletionUndo::deleteWithUndo(*m_store, *m_existing, m_toasts, m_engine);
    return true;
}

QString TransactionFormModel::deletePrompt() const
{
    return m_existing ? DeletionUndo::confirmText(*m_existing) : QString();
}
