// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "budget_month.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class FinanceStore;

// The budgets page's month: which month is shown (kept while the page lives, the current one
// at first) and what it holds, rebuilt on every ledger change. Cards are maps:
// {categoryId, name, icon, color, monthOnly, hasLimit, fraction, status, tone, line}, where
// tone is "expense", "warning", "muted" or empty with the status label.
class BudgetsMonthModel : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QDate month READ month WRITE setMonth NOTIFY monthChanged)
    Q_PROPERTY(QString monthTitle READ monthTitle NOTIFY monthChanged)
    Q_PROPERTY(bool isCurrentMonth READ isCurrentMonth NOTIFY monthChanged)
    Q_PROPERTY(QString currency READ currency NOTIFY totalChanged)
    Q_PROPERTY(bool hasTotal READ hasTotal NOTIFY totalChanged)
    // {limitMinor, spentMinor, limitText, fraction, monthOnly, status, tone, over, leftLine,
    //  allocation ("none", "given", "overTotal"), allocationLine}
    Q_PROPERTY(QVariantMap total READ total NOTIFY totalChanged)
    Q_PROPERTY(bool showSoFar READ showSoFar NOTIFY soFarChanged)
    // {spentMinor, ofLine, fraction}
    Q_PROPERTY(QVariantMap soFar READ soFar NOTIFY soFarChanged)
    Q_PROPERTY(QVariantList cards READ cards NOTIFY cardsChanged)

public:
    explicit BudgetsMonthModel(QObject *parent = nullptr);

    // The store for a model made in C++; one made by QML takes it from the app's context.
    void setStore(FinanceStore *store);

    [[nodiscard]] QDate month() const { return m_month; }
    void setMonth(const QDate &month);
    [[nodiscard]] QString monthTitle() const;
    [[nodiscard]] bool isCurrentMonth() const { return m_view.isCurrentMonth; }
    [[nodiscard]] QString currency() const { return m_view.currency; }
    [[nodiscard]] bool hasTotal() const { return m_view.hasTotal; }
    [[nodiscard]] QVariantMap total() const { return m_total; }
    [[nodiscard]] bool showSoFar() const { return m_view.showSoFar; }
    [[nodiscard]] QVariantMap soFar() const { return m_soFar; }
    [[nodiscard]] QVariantList cards() const { return m_cards; }
    [[nodiscard]] const BudgetMonth &view() const { return m_view; }

    // Columns of category cards for a width: three from 1,300 px, two from 900 px, else one.
    [[nodiscard]] Q_INVOKABLE static int columnsFor(qreal width);

    Q_INVOKABLE void previousMonth();
    Q_INVOKABLE void nextMonth();
    Q_INVOKABLE void backToThisMonth();

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void monthChanged();
    void totalChanged();
    void soFarChanged();
    void cardsChanged();

private:
    void rebuild();
    [[nodiscard]] QDate today() const;

    QPointer<FinanceStore> m_store;
    QDate m_month;
    BudgetMonth m_view;
    QVariantMap m_total;
    QVariantMap m_soFar;
    QVariantList m_cards;
};
