// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analytics/period_selection.h"
#include "transaction_filter.h"
#include "transaction_search_index.h"

#include <QAbstractListModel>
#include <QDate>
#include <QPointer>
#include <QQmlParserStatus>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class FinanceStore;
class Receipts;
class ToastCenter;

// The active wallet's transactions, filtered and grouped by local day, as one flat list whose
// rows are day headers, transactions and day totals, so a single virtualised list view can
// draw day cards. Also holds the filter state and every text the page shows around the list.
// Rebuilds on every ledger change while active; a filter change rescans cached search texts only.
class TransactionsModel : public QAbstractListModel, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY filterChanged)
    // -1 for every type, else the TransactionType's value (expense 0, income 1, refund 2).
    Q_PROPERTY(int type READ type WRITE setType NOTIFY filterChanged)
    Q_PROPERTY(QStringList categoryIds READ categoryIds WRITE setCategoryIds NOTIFY filterChanged)
    // All time until a screen or the period sheet sets another.
    Q_PROPERTY(PeriodSelection period READ period WRITE setPeriod NOTIFY filterChanged)
    Q_PROPERTY(bool filtered READ filtered NOTIFY filterChanged)
    Q_PROPERTY(QString filterDescription READ filterDescription NOTIFY filterChanged)
    Q_PROPERTY(QString categoryChipLabel READ categoryChipLabel NOTIFY filterChanged)
    Q_PROPERTY(QString categoryChipIcon READ categoryChipIcon NOTIFY filterChanged)
    // The single selected category's colour, or empty for the generic icon.
    Q_PROPERTY(QString categoryChipColor READ categoryChipColor NOTIFY filterChanged)
    // Menu items: {id, label, icon, color, checked} for every category a user picks from.
    Q_PROPERTY(QVariantList categoryOptions READ categoryOptions NOTIFY filterChanged)
    Q_PROPERTY(int visibleCount READ visibleCount NOTIFY rebuilt)
    // Empty unless filtered with something to show.
    Q_PROPERTY(QString totalsLine READ totalsLine NOTIFY rebuilt)
    Q_PROPERTY(QString emptyMessage READ emptyMessage NOTIFY rebuilt)
    Q_PROPERTY(bool showClearFilters READ showClearFilters NOTIFY rebuilt)
    // The summary panel: see ActivitySummary::toVariantMap.
    Q_PROPERTY(QVariantMap summary READ summary NOTIFY rebuilt)
    // Whether the list is on screen. An inactive model holds no rows and lets ledger changes
    // pass: its search index, order and summary each cost a pass over the whole ledger, which
    // a hidden section (Activity behind Home at start) does not need. It builds them when it
    // becomes active.
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)

public:
    enum RowKind { DayHeader, TransactionRow, DayTotal };
    Q_ENUM(RowKind)

    enum Role {
        KindRole = Qt::UserRole + 1,
        DayLabelRole,
        TransactionIdRole,
        MerchantRole,
        DetailRole,
        AmountRole,
        AmountToneRole,
        CategoryIconRole,
        CategoryColorRole,
        HasReceiptRole,
        LastInDayRole,
        TotalDetailRole,
        TotalAmountRole,
        TotalToneRole,
    };

    explicit TransactionsModel(QObject *parent = nullptr);
    ~TransactionsModel() override;

    // Services for a model made in C++; one made by QML takes them from the app's context.
    void setStore(FinanceStore *store);
    void setReceipts(Receipts *receipts);
    void setToasts(ToastCenter *toasts);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] const TransactionFilter &filter() const { return m_filter; }
    [[nodiscard]] QString query() const { return m_filter.query; }
    void setQuery(const QString &query);
    [[nodiscard]] int type() const;
    void setType(int type);
    [[nodiscard]] QStringList categoryIds() const;
    void setCategoryIds(const QStringList &ids);
    [[nodiscard]] const PeriodSelection &period() const { return m_filter.period; }
    void setPeriod(const PeriodSelection &period);

    [[nodiscard]] bool filtered() const { return m_filter.isFiltered(); }
    [[nodiscard]] QString filterDescription() const { return m_filter.description(); }
    [[nodiscard]] QString categoryChipLabel() const { return m_filter.categoryLabel(); }
    [[nodiscard]] QString categoryChipIcon() const;
    [[nodiscard]] QString categoryChipColor() const;
    [[nodiscard]] QVariantList categoryOptions() const;
    [[nodiscard]] int visibleCount() const { return int(m_visible.size()); }
    [[nodiscard]] QString totalsLine() const { return m_totalsLine; }
    [[nodiscard]] QString emptyMessage() const;
    [[nodiscard]] bool showClearFilters() const;
    [[nodiscard]] QVariantMap summary() const { return m_summary; }
    [[nodiscard]] bool isActive() const { return m_active; }
    void setActive(bool active);

    Q_INVOKABLE void clearFilters();
    Q_INVOKABLE void toggleCategory(const QString &id);
    Q_INVOKABLE void clearCategories();
    Q_INVOKABLE void resetPeriod();

    // The confirmation text before deleting, empty for an unknown id.
    [[nodiscard]] Q_INVOKABLE QString deletePrompt(const QString &id) const;
    // Deletes at once and posts a toast whose "Undo" brings the transaction back.
    Q_INVOKABLE bool deleteWithUndo(const QString &id);

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void filterChanged();
    void rebuilt();
    void activeChanged();

private:
    struct Row
    {
        RowKind kind;
        qint32 ref;  // day group for headers and totals, position in m_visible for rows
        bool lastInDay = false;
    };
    struct Group
    {
        QDate day;
        qint32 first; // in m_visible
        qint32 count;
    };

    void rebuildIndex();
    // Drops the index and the rows until the model is active again.
    void setAside();
    void applyFilter();
    void filterWasChanged();
    [[nodiscard]] QVariant transactionData(const Transaction &t, int role) const;
    [[nodiscard]] QVariant dayTotalData(const Group &group, int role) const;
    [[nodiscard]] const Transaction *findTransaction(const QString &id) const;
    [[nodiscard]] QString baseCurrency() const;

    QPointer<FinanceStore> m_store;
    QPointer<Receipts> m_receipts;
    QPointer<ToastCenter> m_toasts;

    TransactionFilter m_filter;
    TransactionSearchIndex m_index;
    QByteArray m_zone;
    bool m_walletHasTransactions = false;
    bool m_active = true;
    bool m_built = false; // the index follows the ledger
    QDate m_today;
    QList<qint32> m_visible;
    QList<Group> m_groups;
    QList<Row> m_rows;
    QString m_totalsLine;
    QVariantMap m_summary;
};
