// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

class FinanceStore;

// What every form around one typed amount of the ledger holds: the field's text, the error
// under it, and the currency's symbol and decimals, over the ledger of the app it lives in.
// A form says which currency the amount is in; typing clears the error.
class AmountForm : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS
    Q_PROPERTY(QString currencySymbol READ currencySymbol NOTIFY started)
    Q_PROPERTY(bool decimals READ decimals NOTIFY started)
    Q_PROPERTY(QString amountText READ amountText WRITE setAmountText NOTIFY amountTextChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)

public:
    explicit AmountForm(QObject *parent = nullptr);

    // The store for a form made in C++; one made by QML takes it from the app's context.
    void setStore(FinanceStore *store);

    [[nodiscard]] QString currencySymbol() const;
    [[nodiscard]] bool decimals() const;
    [[nodiscard]] QString amountText() const { return m_amountText; }
    void setAmountText(const QString &text);
    [[nodiscard]] QString error() const { return m_error; }

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void started();
    void amountTextChanged();
    void errorChanged();

protected:
    // The currency the amount is typed in; one outside the catalogue has no symbol.
    [[nodiscard]] virtual QString currency() const { return {}; }
    void setError(const QString &error);
    // Puts `text` in the field with no error, without telling QML yet: start() of a form
    // changes more and then says so with announceStart().
    void resetAmount(const QString &text = {});
    void announceStart();

    QPointer<FinanceStore> m_store;

private:
    QString m_amountText;
    QString m_error;
};
