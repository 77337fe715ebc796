// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class FinanceStore;

// The state of the wallet sheet: a new wallet or an existing one, its name, currency, colour
// and, when the currency of an existing wallet changes, the exchange rate. Follows the ledger
// while open, so the delete choice and its texts always match the wallets that exist.
class WalletForm : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString walletId READ walletId NOTIFY started)
    Q_PROPERTY(bool editing READ editing NOTIFY started)
    Q_PROPERTY(QString title READ title NOTIFY started)
    Q_PROPERTY(QString submitLabel READ submitLabel NOTIFY started)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString nameError READ nameError NOTIFY nameChanged)
    // Items {code, label} in catalogue order, label as "₹  INR".
    Q_PROPERTY(QVariantList currencyChoices READ currencyChoices CONSTANT)
    Q_PROPERTY(QString currency READ currency WRITE setCurrency NOTIFY currencyChanged)
    Q_PROPERTY(int currencyIndex READ currencyIndex WRITE setCurrencyIndex NOTIFY currencyChanged)
    Q_PROPERTY(bool showRate READ showRate NOTIFY currencyChanged)
    Q_PROPERTY(QString rateLabel READ rateLabel NOTIFY currencyChanged)
    Q_PROPERTY(QString rateHelper READ rateHelper NOTIFY currencyChanged)
    Q_PROPERTY(QString rateText READ rateText WRITE setRateText NOTIFY rateChanged)
    Q_PROPERTY(QString rateError READ rateError NOTIFY rateChanged)
    Q_PROPERTY(int colorIndex READ colorIndex WRITE setColorIndex NOTIFY colorIndexChanged)
    Q_PROPERTY(bool canDelete READ canDelete NOTIFY ledgerChanged)
    Q_PROPERTY(QString deleteTitle READ deleteTitle NOTIFY ledgerChanged)
    Q_PROPERTY(QString deleteText READ deleteText NOTIFY ledgerChanged)

public:
    explicit WalletForm(QObject *parent = nullptr);

    // The store for a form made in C++; one made by QML takes it from the app's context.
    void setStore(FinanceStore *store);

    // Starts over for a new wallet, or for the wallet with this id.
    Q_INVOKABLE void startNew();
    Q_INVOKABLE void startEdit(const QString &walletId);

    // Validates and writes; true when the sheet may close. A refused currency change closes
    // too, and then nothing of the edit is kept.
    Q_INVOKABLE bool save();
    // Deletes the wallet being edited; true when it went. The sheet closes either way.
    Q_INVOKABLE bool remove();

    [[nodiscard]] QString walletId() const { return m_walletId; }
    [[nodiscard]] bool editing() const { return !m_walletId.isEmpty(); }
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString submitLabel() const;
    [[nodiscard]] QString name() const { return m_name; }
    void setName(const QString &name);
    [[nodiscard]] QString nameError() const;
    [[nodiscard]] static QVariantList currencyChoices();
    [[nodiscard]] QString currency() const { return m_currency; }
    void setCurrency(const QString &code);
    [[nodiscard]] int currencyIndex() const;
    void setCurrencyIndex(int index);
    [[nodiscard]] bool showRate() const;
    [[nodiscard]] QString rateLabel() const;
    [[nodiscard]] QString rateHelper() const;
    [[nodiscard]] QString rateText() const { return m_rateText; }
    void setRateText(const QString &text);
    [[nodiscard]] QString rateError() const;
    [[nodiscard]] int colorIndex() const { return m_color; }
    void setColorIndex(int index);
    [[nodiscard]] bool canDelete() const;
    [[nodiscard]] QString deleteTitle() const;
    [[nodiscard]] QString deleteText() const;

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void started();
    void nameChanged();
    void currencyChanged();
    void rateChanged();
    void colorIndexChanged();
    void ledgerChanged();

private:
    [[nodiscard]] bool nameValid() const;
    void start(const QString &walletId, const QString &name, const QString &currency, int color);

    QPointer<FinanceStore> m_store;
    QString m_walletId;
    QString m_originalCurrency;
    QString m_originalName;
    QString m_name;
    QString m_currency;
    QString m_rateText;
    int m_color = 0;
    // Messages show once a save has been tried, so an empty new form does not open in red.
    bool m_tried = false;
};
