// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report_card_model.h"

#include <QVariantList>
#include <QVariantMap>

// The totals breakdown card: a period's spending per day, month or year (with the stacked
// chart), or per category, as three figures and rows that open their transactions.
class TotalsBreakdownModel : public ReportCardModel
{
    Q_OBJECT
    QML_ELEMENT
    // The view to open on before the user picks one; -1 lets the visible range's length decide.
    Q_PROPERTY(int startView READ startView WRITE setStartView NOTIFY viewChanged)
    // The view shown: Daily, Monthly, Yearly or Category.
    Q_PROPERTY(int view READ view WRITE setView NOTIFY viewChanged)
    Q_PROPERTY(bool expanded READ expanded WRITE setExpanded NOTIFY expandedChanged)
    // [{label, value, caption}]: the three figures over the rows.
    Q_PROPERTY(QVariantList figures READ figures NOTIFY figuresChanged)
    // Every row; the card shows the first ten until expanded. A row: {title, subtitle, amount,
    // fraction, amounts, colors, icon, color, period, categoryId}.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    // The invested row of the Category view ({amount}), empty when nothing was invested.
    Q_PROPERTY(QVariantMap invested READ invested NOTIFY rowsChanged)
    // The stacked chart of the time views (see stackedChartData).
    Q_PROPERTY(QVariantMap chart READ chart NOTIFY chartChanged)

public:
    enum View { Daily, Monthly, Yearly, Category };
    Q_ENUM(View)
    static constexpr int kCollapsedRows = 10;
    static constexpr int kNamedCategories = 5;

    explicit TotalsBreakdownModel(QObject *parent = nullptr);

    [[nodiscard]] int startView() const { return m_startView; }
    void setStartView(int view);
    [[nodiscard]] int view() const;
    void setView(int view);
    [[nodiscard]] bool expanded() const { return m_expanded; }
    void setExpanded(bool expanded);
    [[nodiscard]] QVariantList figures() const { return m_figures; }
    [[nodiscard]] QVariantList rows() const { return m_rows; }
    [[nodiscard]] QVariantMap invested() const { return m_invested; }
    [[nodiscard]] QVariantMap chart() const { return m_chart; }

Q_SIGNALS:
    void viewChanged();
    void expandedChanged();
    void figuresChanged();
    void rowsChanged();
    void chartChanged();

protected:
    void build(const QDateTime &now, const TransactionView &transactions) override;
    void clear() override;
    void periodWillChange() override { setExpanded(false); }

private:
    void buildTime(const QDateTime &now, const TransactionView &transactions);
    void buildCategories(const QDateTime &now, const TransactionView &transactions);

    int m_startView = -1;
    int m_picked = -1;
    int m_suggested = Monthly;
    bool m_expanded = false;
    QVariantList m_figures;
    QVariantList m_rows;
    QVariantMap m_invested;
    QVariantMap m_chart;
};
