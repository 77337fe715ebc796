// SPDX-License-Identifier: GPL-3.0-or-later
#include "sms_import_rows.h"

#include "categories/categories.h"
#include "category_choices/category_choices.h"
#include "finance/finance_store.h"
#include "sms_import/sms_import_model.h"

#include <QLocale>

namespace {

QLocale english()
{
    // A fixed US English locale keeps dates and times independent of the system locale.
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

QString newWalletLabel(const QString &currency)
{
    // "EUR" gives "New EUR wallet".
    return QStringLiteral("New %1 wallet").arg(currency);
}

} // namespace

SmsImportRows::SmsImportRows(QObject *parent) : QIdentityProxyModel(parent) {}

void SmsImportRows::setModel(SmsImportModel *model, FinanceStore *store)
{
    // The store must be set together with the model, because the helpers below dereference m_store
    // without checking it.
    m_model = model;
    m_store = store;
    setSourceModel(model);
}

QString SmsImportRows::dateText(int row) const
{
    // A missing model or an out-of-range row gives an empty text.
    if (!m_model || row < 0 || row >= m_model->rows().size())
        return {};
    const ImportEntry &entry = m_model->rows().at(row);
    // whenOf is given the clock's present instant as well as the entry, and its result is shown in
    // local time.
    const QDateTime local = SmsImportModel::whenOf(entry, m_store->clock().now()).toLocal();
    // "MMM d, yyyy" gives the abbreviated month, the day without a leading zero and a four-digit
    // year.
    QString text = english().toString(local.date(), QStringLiteral("MMM d, yyyy"));
    // A time such as " 9:05 PM" is added only when the user picked the date and time.
    if (entry.pickedWhen)
        text += QLatin1Char(' ') + english().toString(local.time(), QStringLiteral("h:mm AP"));
    return text;
}

QVariantList SmsImportRows::walletChoices(int row) const
{
    if (!m_model || row < 0 || row >= m_model->rows().size())
        return {};
    const QString currency = m_model->currencyOf(row);
    const QString shown = m_model->walletValue(row);
    QVariantList choices;
    // Only wallets in the row's currency are offered.
    for (const Wallet &w : m_store->wallets()) {
        if (w.currency != currency)
            continue;
        choices.append(QVariantMap{{QStringLiteral("value"), w.id},
                                   {QStringLiteral("label"), w.name},
                                   {QStringLiteral("icon"), QStringLiteral("account_balance_wallet")},
                                   {QStringLiteral("selected"), w.id == shown}});
    }
    // The new-wallet choice always comes last, so every valid row has at least one choice; at most
    // one entry is marked selected, the one equal to the shown value.
    choices.append(QVariantMap{{QStringLiteral("value"), SmsImportModel::newWalletChoice},
                               {QStringLiteral("label"), newWalletLabel(currency)},
                               {QStringLiteral("icon"), QStringLiteral("add_card")},
                               {QStringLiteral("selected"), shown == SmsImportModel::newWalletChoice}});
    return choices;
}

QString SmsImportRows::walletLabel(int row) const
{
    const QString shown = m_model->walletValue(row);
    // A value that matches no wallet id is labelled as the new wallet for the row's currency.
    for (const Wallet &w : m_store->wallets()) {
        if (w.id == shown)
            return w.name;
    }
    return newWalletLabel(m_model->currencyOf(row));
}

QVariant SmsImportRows::data(const QModelIndex &index, int role) const
{
    // Only roles from TypeValueRole upward are computed here; any lower role, and any use without
    // a model, goes to the source model.
    if (role < TypeValueRole || !m_model || !index.isValid())
        return QIdentityProxyModel::data(index, role);
    const int row = index.row();
    // An identity proxy keeps the source's row numbers, so the row indexes the model's entries
    // directly.
    const ImportEntry &entry = m_model->rows().at(row);
    const Category &category = Categories::byId(entry.categoryId);
    switch (role) {
    case TypeValueRole:
        return int(entry.type);
    case CategoryLabelRole:
        return category.label;
    case CategoryIconRole:
        return category.icon;
    case CategoryColorRole:
        return CategoryChoices::colorName(category.color);
    case CategoryMissingRole:
        // A category counts as missing while it is still "other" and the user has not picked it.
        return entry.categoryId == Categories::otherId && !entry.categoryChosen;
    case MerchantMissingRole:
        return entry.merchant.isEmpty() && !entry.merchantEdited;
    case DateTextRole:
        return dateText(row);
    case DatePickedRole:
        return entry.pickedWhen.has_value();
    case DateMissingRole:
        // The date is missing only when the user picked none and the message carried none.
        return !entry.pickedWhen && !entry.sms.date;
    case SupportedRole:
        return m_model->isSupported(row);
    case UnsupportedTextRole:
        // The text is built for every row; "GBP" gives "GBP is not supported yet", and the view
        // decides when to show it.
        return QStringLiteral("%1 is not supported yet").arg(m_model->currencyOf(row));
    case WalletLabelRole:
        return walletLabel(row);
    case WalletChoicesRole:
        return walletChoices(row);
    default:
        return {};
    }
}

QHash<int, QByteArray> SmsImportRows::roleNames() const
{
    // The source's role names are kept and the computed ones are added, so delegates can use both.
    QHash<int, QByteArray> names = QIdentityProxyModel::roleNames();
    names.insert({
        {TypeValueRole, "typeValue"},
        {CategoryLabelRole, "categoryLabel"},
        {CategoryIconRole, "categoryIcon"},
        {CategoryColorRole, "categoryColor"},
        {CategoryMissingRole, "categoryMissing"},
        {MerchantMissingRole, "merchantMissing"},
        {DateTextRole, "dateText"},
        {DatePickedRole, "datePicked"},
        {DateMissingRole, "dateMissing"},
        {SupportedRole, "supported"},
        {UnsupportedTextRole, "unsupportedText"},
        {WalletLabelRole, "walletLabel"},
        {WalletChoicesRole, "walletChoices"},
    });
    return names;
}
