// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

class FinanceStore;

// The budget dialog of one key ("total" or a category id) in one month: the limit in force,
// the every-month / this-month-only switch, the texts around the field, and the save that
// asks the store's budget rules first and shows their refusal instead of saving.
class BudgetDialogForm : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString key READ key NOTIFY started)
    Q_PROPERTY(QString title READ title NOTIFY started)
    Q_PROPERTY(QString monthOnlyLabel READ monthOnlyLabel NOTIFY started)
    Q_PROPERTY(QString currencySymbol READ currencySymbol NOTIFY started)
    Q_PROPERTY(bool decimals READ decimals NOTIFY started)
    Q_PROPERTY(bool monthOnly READ monthOnly WRITE setMonthOnly NOTIFY scopeChanged)
    Q_PROPERTY(QString fieldLabel READ fieldLabel NOTIFY scopeChanged)
    Q_PROPERTY(QString fieldHelp READ fieldHelp NOTIFY scopeChanged)
    Q_PROPERTY(QString amountText READ amountText WRITE setAmountText NOTIFY amountTextChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)

public:
    explicit BudgetDialogForm(QObject *parent = nullptr);

    // The store for a form made in C++; one made by QML takes it from the app's context.
    void setStore(FinanceStore *store);

    // Starts over for `key` in the month of `month`.
    Q_INVOKABLE void start(const QString &key, const QDate &month);
    // Checks and writes; true when the dialog may close. An empty amount removes the budget of
    // the chosen scope; an every-month save also drops this month's own budget for the key.
    Q_INVOKABLE bool save();

    [[nodiscard]] QString key() const { return m_key; }
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString monthOnlyLabel() const;
    [[nodiscard]] QString currencySymbol() const;
    [[nodiscard]] bool decimals() const;
    [[nodiscard]] bool monthOnly() const { return m_monthOnly; }
    void setMonthOnly(bool monthOnly);
    [[nodiscard]] QString fieldLabel() const;
    [[nodiscard]] QString fieldHelp() const;
    [[nodiscard]] QString amountText() const { return m_amountText; }
    void setAmountText(const QString &text);
    [[nodiscard]] QString error() const { return m_error; }

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void started();
    void scopeChanged();
    void amountTextChanged();
    void errorChanged();

private:
    [[nodiscard]] bool isTotal() const;
    [[nodiscard]] QString currency() const;
    [[nodiscard]] QString fullMonth() const;
    void setError(const QString &error);

    QPointer<FinanceStore> m_store;
    QString m_key;
    QDate m_month;
    bool m_monthOnly = false;
    QString m_amountText;
    QString m_error;
};
