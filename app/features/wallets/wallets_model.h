// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

class FinanceStore;

// One row per live wallet, in the store's order, with what the switcher, the picker and the
// settings card show of it. Rebuilt on every ledger change.
class WalletsModel : public QAbstractListModel, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY rebuilt)
    // The active wallet, for the top-bar switcher; empty texts when there is none.
    Q_PROPERTY(bool hasActive READ hasActive NOTIFY rebuilt)
    Q_PROPERTY(QString activeName READ activeName NOTIFY rebuilt)
    Q_PROPERTY(QString activeCurrency READ activeCurrency NOTIFY rebuilt)
    Q_PROPERTY(QString activeSymbol READ activeSymbol NOTIFY rebuilt)
    Q_PROPERTY(QColor activeColor READ activeColor NOTIFY rebuilt)

public:
    enum Role {
        WalletIdRole = Qt::UserRole + 1,
        NameRole,
        CurrencyRole,
        SymbolRole,
        ColorRole,
        DeepColorRole,
        LineRole,
        ActiveRole,
    };

    explicit WalletsModel(QObject *parent = nullptr);

    // The store for a model made in C++; one made by QML takes it from the app's context.
    void setStore(FinanceStore *store);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] int count() const { return int(m_rows.size()); }
    [[nodiscard]] bool hasActive() const { return m_active >= 0; }
    [[nodiscard]] QString activeName() const;
    [[nodiscard]] QString activeCurrency() const;
    [[nodiscard]] QString activeSymbol() const;
    [[nodiscard]] QColor activeColor() const;

    // Makes the wallet active; an id that is gone does nothing.
    Q_INVOKABLE void activate(const QString &walletId);

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void rebuilt();

private:
    struct Row
    {
        QString id;
        QString name;
        QString currency;
        QString symbol;
        int color = 0;
        QString line;
        bool active = false;
    };

    void rebuild();
    [[nodiscard]] const Row *activeRow() const;

    QPointer<FinanceStore> m_store;
    QList<Row> m_rows;
    int m_active = -1;
};
