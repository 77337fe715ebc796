// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIdentityProxyModel>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class FinanceStore;
class SmsImportModel;

// The review rows as the sheet draws them: the import model's roles plus what a card shows
// beyond them (the category's look, the date text, the wallet drop-down's entries).
class SmsImportRows : public QIdentityProxyModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by SmsImportSheetModel")

public:
    enum Role {
        TypeValueRole = Qt::UserRole + 100,
        CategoryLabelRole,
        CategoryIconRole,
        CategoryColorRole,
        // "other" and not chosen by the user: the button asks for a choice.
        CategoryMissingRole,
        // The merchant is empty and the user has not typed one.
        MerchantMissingRole,
        DateTextRole,
        DatePickedRole,
        // Neither the message nor the user gave a date.
        DateMissingRole,
        SupportedRole,
        UnsupportedTextRole,
        WalletLabelRole,
        WalletChoicesRole,
    };

    explicit SmsImportRows(QObject *parent = nullptr);

    // `model` and `store` must outlive the rows, or be replaced first.
    void setModel(SmsImportModel *model, FinanceStore *store);
    [[nodiscard]] SmsImportModel *model() const { return m_model; }

    // "Mar 5, 2025", with the time ("Mar 5, 2025 6:47 PM") once the user picked one.
    [[nodiscard]] QString dateText(int row) const;
    // The wallets of the row's currency ({value, label, icon, selected}) and, last, a new one.
    [[nodiscard]] QVariantList walletChoices(int row) const;

    [[nodiscard]] QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

private:
    [[nodiscard]] QString walletLabel(int row) const;

    SmsImportModel *m_model = nullptr;
    FinanceStore *m_store = nullptr;
};
