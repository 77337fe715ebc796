// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "amount_calculator.h"
#include "analytics/merchant_memory.h"
#include "records/transaction.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

class Clock;
class FinanceStore;
class QJSEngine;
class Receipts;
class SplitBillModel;
class ToastCenter;

// Everything the transaction form holds and decides: the fields, the category rules (defaults,
// the user's pick, suggestions from their history), frequent payees, the date, the receipt,
// and what saving, "Add again" and deleting do to the ledger. Set the opening parameters,
// then call begin().
class TransactionFormModel : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // Opening parameters, read by begin().
    Q_PROPERTY(QString existingId READ existingId WRITE setExistingId NOTIFY openingChanged)
    Q_PROPERTY(QString templateId READ templateId WRITE setTemplateId NOTIFY openingChanged)
    // TransactionType's value: expense 0, income 1, refund 2.
    Q_PROPERTY(int initialType READ initialType WRITE setInitialType NOTIFY openingChanged)
    Q_PROPERTY(QString initialCategoryId READ initialCategoryId WRITE setInitialCategoryId NOTIFY openingChanged)

    // Fixed by begin(): a new transaction or an existing one, and its currency.
    Q_PROPERTY(bool editing READ editing NOTIFY recordChanged)
    Q_PROPERTY(QString title READ title NOTIFY recordChanged)
    Q_PROPERTY(QString saveLabel READ saveLabel NOTIFY recordChanged)
    Q_PROPERTY(QString currency READ currency NOTIFY recordChanged)
    Q_PROPERTY(QString amountLabel READ amountLabel NOTIFY recordChanged)
    Q_PROPERTY(QString amountPrefix READ amountPrefix NOTIFY recordChanged)
    Q_PROPERTY(QString amountHint READ amountHint NOTIFY recordChanged)
    Q_PROPERTY(bool decimalAmount READ decimalAmount NOTIFY recordChanged)
    Q_PROPERTY(QString deletePrompt READ deletePrompt NOTIFY recordChanged)

    Q_PROPERTY(int type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(QString merchantLabel READ merchantLabel NOTIFY typeChanged)
    Q_PROPERTY(bool canSplit READ canSplit NOTIFY typeChanged)

    // The typed amount and what is read from it, once per change.
    Q_PROPERTY(QString amount READ amount WRITE setAmount NOTIFY amountChanged)
    Q_PROPERTY(QString amountHelper READ amountHelper NOTIFY amountChanged)
    Q_PROPERTY(QString amountError READ amountError NOTIFY amountChanged)
    Q_PROPERTY(bool canUseTotal READ canUseTotal NOTIFY amountChanged)

    Q_PROPERTY(QString merchant READ merchant WRITE setMerchant NOTIFY merchantChanged)
    Q_PROPERTY(QString merchantError READ merchantError NOTIFY merchantChanged)
    Q_PROPERTY(QString note READ note WRITE setNote NOTIFY noteChanged)
    // {merchant, icon, color, amount}: one chip per payee.
    Q_PROPERTY(QVariantList frequent READ frequent NOTIFY frequentChanged)

    Q_PROPERTY(QString categoryId READ categoryId NOTIFY categoryChanged)
    Q_PROPERTY(bool categoryPicked READ categoryPicked NOTIFY categoryChanged)
    Q_PROPERTY(bool categorySuggested READ categorySuggested NOTIFY categoryChanged)
    // The shown category: {id, label, icon, color}; "other" for an id outside the catalogue.
    Q_PROPERTY(QVariantMap category READ category NOTIFY categoryChanged)
    Q_PROPERTY(QVariantList categoryOptions READ categoryOptions CONSTANT)
    Q_PROPERTY(QString investmentHint READ investmentHint NOTIFY categoryChanged)

    Q_PROPERTY(QString dateLabel READ dateLabel NOTIFY dateChanged)
    Q_PROPERTY(bool onToday READ onToday NOTIFY dateChanged)
    Q_PROPERTY(bool onYesterday READ onYesterday NOTIFY dateChanged)
    // The calendar day of the date, and the days the picker offers.
    Q_PROPERTY(QDate day READ day NOTIFY dateChanged)
    Q_PROPERTY(QDate firstPickable READ firstPickable NOTIFY dateChanged)
    Q_PROPERTY(QDate lastPickable READ lastPickable NOTIFY dateChanged)

    Q_PROPERTY(QByteArray receipt READ receipt NOTIFY receiptUpdated)
    Q_PROPERTY(bool hasReceipt READ hasReceipt NOTIFY receiptUpdated)
    Q_PROPERTY(bool receiptChanged READ receiptChanged NOTIFY receiptUpdated)

public:
    explicit TransactionFormModel(QObject *parent = nullptr);
    ~TransactionFormModel() override;

    void classBegin() override {}
    void componentComplete() override;

    // Services for a model made in C++; one made by QML takes them from the app's context.
    // The clock defaults to the store's.
    void setServices(FinanceStore *store, Receipts *receipts, ToastCenter *toasts, QJSEngine *engine = nullptr);
    void setClock(const Clock *clock) { m_clock = clock; }

    // Fills the form from the opening parameters.
    Q_INVOKABLE void begin();

    Q_INVOKABLE void pickCategory(const QString &id);
    Q_INVOKABLE void chooseFrequent(int index);
    // Returns the cursor position after the operator.
    Q_INVOKABLE int insertOperator(int selectionStart, int selectionEnd, const QString &op);
    Q_INVOKABLE void useTotal();
    // Takes the user's share as the amount and notes the split.
    Q_INVOKABLE void applySplit(SplitBillModel *split);
    Q_INVOKABLE void setToday();
    Q_INVOKABLE void setYesterday();
    // Moves the date to a picked day, keeping its time; days outside the picker's range are refused.
    Q_INVOKABLE void setDay(const QDate &day);
    Q_INVOKABLE void attachReceipt(const QByteArray &bytes);
    Q_INVOKABLE void removeReceipt();

    // Validates and stores; false (with the messages shown) when the fields are not right.
    Q_INVOKABLE bool save();
    // Deletes the edited transaction with an undo toast.
    Q_INVOKABLE bool deleteTransaction();
    // The id a new form takes as its template for "Add again".
    [[nodiscard]] Q_INVOKABLE QString addAgainTemplate() const { return m_existing ? m_existing->id : QString(); }

    [[nodiscard]] QString existingId() const { return m_existingId; }
    void setExistingId(const QString &id);
    [[nodiscard]] QString templateId() const { return m_templateId; }
    void setTemplateId(const QString &id);
    [[nodiscard]] int initialType() const { return int(m_initialType); }
    void setInitialType(int type);
    [[nodiscard]] QString initialCategoryId() const { return m_initialCategoryId; }
    void setInitialCategoryId(const QString &id);

    [[nodiscard]] bool editing() const { return m_existing.has_value(); }
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString saveLabel() const;
    [[nodiscard]] int type() const { return int(m_type); }
    void setType(int type);
    [[nodiscard]] QString currency() const { return m_currency; }

    [[nodiscard]] QString amount() const { return m_amount; }
    void setAmount(const QString &amount);
    [[nodiscard]] QString amountLabel() const;
    [[nodiscard]] QString amountPrefix() const;
    [[nodiscard]] QString amountHint() const;
    [[nodiscard]] bool decimalAmount() const;
    [[nodiscard]] QString amountHelper() const;
    [[nodiscard]] QString amountError() const;
    [[nodiscard]] bool canUseTotal() const;
    [[nodiscard]] bool canSplit() const { return m_type == TransactionType::expense; }

    [[nodiscard]] QString merchant() const { return m_merchant; }
    void setMerchant(const QString &merchant);
    [[nodiscard]] QString merchantLabel() const;
    [[nodiscard]] QString merchantError() const;
    [[nodiscard]] QString note() const { return m_note; }
    void setNote(const QString &note);
    [[nodiscard]] QVariantList frequent() const;
    [[nodiscard]] const QList<Transaction> &frequentPayees() const { return m_frequent; }

    [[nodiscard]] QString categoryId() const { return m_categoryId; }
    [[nodiscard]] bool categoryPicked() const { return m_categoryPicked; }
    [[nodiscard]] bool categorySuggested() const { return m_categorySuggested; }
    [[nodiscard]] QVariantMap category() const;
    [[nodiscard]] QVariantList categoryOptions() const;
    [[nodiscard]] QString investmentHint() const;

    [[nodiscard]] QDateTime date() const { return m_date; }
    [[nodiscard]] QString dateLabel() const;
    [[nodiscard]] bool onToday() const;
    [[nodiscard]] bool onYesterday() const;
    [[nodiscard]] QDate day() const { return m_date.date(); }
    [[nodiscard]] QDate firstPickable() const;
    [[nodiscard]] QDate lastPickable() const;

    [[nodiscard]] QByteArray receipt() const { return m_receipt; }
    [[nodiscard]] bool hasReceipt() const { return !m_receipt.isEmpty(); }
    [[nodiscard]] bool receiptChanged() const { return m_receiptChanged; }
    [[nodiscard]] QString deletePrompt() const;

Q_SIGNALS:
    // Each group of properties notifies on its own, so that a keystroke re-evaluates only the
    // bindings that depend on what it changed.
    void openingChanged();
    void recordChanged();
    void typeChanged();
    void amountChanged();
    void merchantChanged();
    void noteChanged();
    void frequentChanged();
    void categoryChanged();
    void dateChanged();
    void receiptUpdated();

private:
    [[nodiscard]] Instant now() const;
    [[nodiscard]] QDate today() const;
    [[nodiscard]] std::optional<Transaction> find(const QString &id) const;
    [[nodiscard]] int digits() const;
    void refreshFrequent();
    // Whether the shown category changed.
    bool suggestCategory();
    // The one place the amount text changes, so that it is read once per change.
    void takeAmount(const QString &amount);
    // Save was tried: the fields' messages show from now on.
    void showMessages();
    void loadReceipt(const QString &id);

    QPointer<FinanceStore> m_store;
    QPointer<Receipts> m_receipts;
    QPointer<ToastCenter> m_toasts;
    QJSEngine *m_engine = nullptr;
    const Clock *m_clock = nullptr;

    QString m_existingId;
    QString m_templateId;
    TransactionType m_initialType = TransactionType::expense;
    QString m_initialCategoryId;

    std::optional<Transaction> m_existing;
    bool m_fromTemplate = false;
    QString m_currency = QStringLiteral("INR");
    TransactionType m_type = TransactionType::expense;
    QString m_categoryId = QStringLiteral("food");
    bool m_categoryPicked = false;
    bool m_categorySuggested = false;
    QDateTime m_date;
    QString m_amount;
    AmountCalculator::Reading m_amountReading;
    QString m_merchant;
    QString m_note;
    QList<Transaction> m_frequent;
    std::optional<MerchantMemory> m_memory;
    QByteArray m_receipt;
    bool m_receiptChanged = false;
    // Messages show once saving was tried, then follow every edit.
    bool m_validated = false;
};
