// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report_card_model.h"

#include <QVariantList>
#include <QVariantMap>

// The category comparison card: each category's spending in the period against the range
// of equal length before it, with the totals and their change.
class CategoryComparisonModel : public ReportCardModel
{
    Q_OBJECT
    QML_ELEMENT
    // All time has nothing before it to compare with.
    Q_PROPERTY(bool comparable READ comparable NOTIFY figuresChanged)
    // "This month vs 1 – 30 Nov 2025".
    Q_PROPERTY(QString heading READ heading NOTIFY figuresChanged)
    Q_PROPERTY(QString currentTotal READ currentTotal NOTIFY figuresChanged)
    Q_PROPERTY(QString previousTotal READ previousTotal NOTIFY figuresChanged)
    // {text, tone}: tone is "muted", "up", "down" or "fresh".
    Q_PROPERTY(QVariantMap badge READ badge NOTIFY figuresChanged)
    // [{categoryId, name, icon, color, current, previous, currentFraction, previousFraction, badge}].
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(bool expanded READ expanded WRITE setExpanded NOTIFY expandedChanged)

public:
    static constexpr int kCollapsedRows = 8;

    explicit CategoryComparisonModel(QObject *parent = nullptr);

    // The change badge as QML shows it.
    [[nodiscard]] static QVariantMap badgeOf(qint64 current, qint64 previous);

    [[nodiscard]] bool comparable() const { return !period().isAllTime(); }
    [[nodiscard]] QString heading() const { return m_heading; }
    [[nodiscard]] QString currentTotal() const { return m_currentTotal; }
    [[nodiscard]] QString previousTotal() const { return m_previousTotal; }
    [[nodiscard]] QVariantMap badge() const { return m_badge; }
    [[nodiscard]] QVariantList rows() const { return m_rows; }
    [[nodiscard]] bool expanded() const { return m_expanded; }
    void setExpanded(bool expanded);

Q_SIGNALS:
    void figuresChanged();
    void rowsChanged();
    void expandedChanged();

protected:
    void build(const QDateTime &now, const TransactionView &transactions) override;
    void clear() override;

private:
    QString m_heading;
    QString m_currentTotal;
    QString m_previousTotal;
    QVariantMap m_badge;
    QVariantList m_rows;
    bool m_expanded = false;
};
