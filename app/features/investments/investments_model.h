// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analytics/investment_summary.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class FinanceStore;

// The money the active wallet set aside, as the investments overview shows it: the four
// figures, what is still invested, the last twelve months, where it went and the latest moves.
// Rebuilds on every ledger change, reading "now" once; each group notifies only when it moved.
class InvestmentsModel : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(bool empty READ empty NOTIFY figuresChanged)
    Q_PROPERTY(QString currency READ currency NOTIFY figuresChanged)
    // Minor units as reals, for the tiles' money counters.
    Q_PROPERTY(qreal thisMonth READ thisMonth NOTIFY figuresChanged)
    Q_PROPERTY(qreal thisYear READ thisYear NOTIFY figuresChanged)
    Q_PROPERTY(qreal netInvested READ netInvested NOTIFY figuresChanged)
    Q_PROPERTY(qreal monthlyAverage READ monthlyAverage NOTIFY figuresChanged)
    // "All time", or "₹1.2K taken out" once anything came back.
    Q_PROPERTY(QString totalCaption READ totalCaption NOTIFY figuresChanged)
    Q_PROPERTY(bool anyWithdrawn READ anyWithdrawn NOTIFY figuresChanged)
    Q_PROPERTY(QString stillInvestedText READ stillInvestedText NOTIFY figuresChanged)
    // The twelve months, oldest first: amounts (negative months as 0), "Mar" labels, and the
    // read-out of each ("Mar 2025\n₹1.5K").
    Q_PROPERTY(QVariantList monthValues READ monthValues NOTIFY monthsChanged)
    Q_PROPERTY(QStringList monthLabels READ monthLabels NOTIFY monthsChanged)
    Q_PROPERTY(QStringList monthReadouts READ monthReadouts NOTIFY monthsChanged)
    Q_PROPERTY(bool anyMonthPositive READ anyMonthPositive NOTIFY monthsChanged)
    // The first ten places: {name, detail ("3× · ₹1,000.00"), share (0..1 of all places)}.
    Q_PROPERTY(QVariantList places READ places NOTIFY placesChanged)
    // The latest moves: {id, merchant, detail, amount, tone, icon, color}.
    Q_PROPERTY(QVariantList recent READ recent NOTIFY recentChanged)

public:
    static constexpr int kPlacesShown = 10;

    explicit InvestmentsModel(QObject *parent = nullptr);

    // The ledger for a model made in C++; one made by QML takes the app's.
    void setStore(FinanceStore *store);

    [[nodiscard]] const InvestmentSummary &summary() const { return m_summary; }
    [[nodiscard]] bool empty() const { return m_summary.isEmpty(); }
    [[nodiscard]] QString currency() const { return m_currency; }
    [[nodiscard]] qreal thisMonth() const { return qreal(m_summary.thisMonth()); }
    [[nodiscard]] qreal thisYear() const { return qreal(m_summary.thisYear()); }
    [[nodiscard]] qreal netInvested() const { return qreal(m_summary.netInvested()); }
    [[nodiscard]] qreal monthlyAverage() const { return qreal(m_summary.monthlyAverage()); }
    [[nodiscard]] QString totalCaption() const;
    [[nodiscard]] bool anyWithdrawn() const { return m_summary.withdrawn() > 0; }
    [[nodiscard]] QString stillInvestedText() const;
    [[nodiscard]] QVariantList monthValues() const { return m_monthValues; }
    [[nodiscard]] QStringList monthLabels() const { return m_monthLabels; }
    [[nodiscard]] QStringList monthReadouts() const { return m_monthReadouts; }
    [[nodiscard]] bool anyMonthPositive() const;
    [[nodiscard]] QVariantList places() const { return m_places; }
    [[nodiscard]] QVariantList recent() const { return m_recent; }

    void classBegin() override {}
    void componentComplete() override;

    void rebuild();

Q_SIGNALS:
    void figuresChanged();
    void monthsChanged();
    void placesChanged();
    void recentChanged();

private:
    QPointer<FinanceStore> m_store;
    InvestmentSummary m_summary;
    QString m_currency = QStringLiteral("INR");
    QVariantList m_monthValues;
    QStringList m_monthLabels;
    QStringList m_monthReadouts;
    QVariantList m_places;
    QVariantList m_recent;
};
