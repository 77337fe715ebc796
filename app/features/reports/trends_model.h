// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report_card_model.h"

#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

// The Trends section: twelve months of spending by category and of income against net
// spending (always the last twelve), and the period's spending by weekday.
class TrendsModel : public ReportCardModel
{
    Q_OBJECT
    QML_ELEMENT
    // The monthly stacked chart (see stackedChartData).
    Q_PROPERTY(QVariantMap monthly READ monthly NOTIFY monthlyChanged)
    // [income per month, net spend per month (negative as 0)], oldest first, and "MMM" labels;
    // readouts per month: ["Income ₹85K", "Spent ₹52K"].
    Q_PROPERTY(QVariantList yearSeries READ yearSeries NOTIFY yearChanged)
    Q_PROPERTY(QStringList yearLabels READ yearLabels NOTIFY yearChanged)
    Q_PROPERTY(QVariantList yearReadouts READ yearReadouts NOTIFY yearChanged)
    // Seven amounts, Monday first, negative as 0; the peak's index (-1 with nothing spent),
    // its full name, the weekend share and the touch read-outs ("Saturday\n₹1.2K").
    Q_PROPERTY(QVariantList weekdayValues READ weekdayValues NOTIFY weekdayChanged)
    Q_PROPERTY(int weekdayPeak READ weekdayPeak NOTIFY weekdayChanged)
    Q_PROPERTY(QString peakDayName READ peakDayName NOTIFY weekdayChanged)
    Q_PROPERTY(int weekendPercent READ weekendPercent NOTIFY weekdayChanged)
    Q_PROPERTY(QStringList weekdayReadouts READ weekdayReadouts NOTIFY weekdayChanged)

public:
    static constexpr int kMonths = 12;
    static constexpr int kNamedCategories = 6;

    explicit TrendsModel(QObject *parent = nullptr);

    [[nodiscard]] QVariantMap monthly() const { return m_monthly; }
    [[nodiscard]] QVariantList yearSeries() const { return m_yearSeries; }
    [[nodiscard]] QStringList yearLabels() const { return m_yearLabels; }
    [[nodiscard]] QVariantList yearReadouts() const { return m_yearReadouts; }
    [[nodiscard]] QVariantList weekdayValues() const { return m_weekdayValues; }
    [[nodiscard]] int weekdayPeak() const { return m_weekdayPeak; }
    [[nodiscard]] QString peakDayName() const;
    [[nodiscard]] int weekendPercent() const { return m_weekendPercent; }
    [[nodiscard]] QStringList weekdayReadouts() const { return m_weekdayReadouts; }

Q_SIGNALS:
    void monthlyChanged();
    void yearChanged();
    void weekdayChanged();

protected:
    void build(const QDateTime &now, const TransactionView &transactions) override;
    void clear() override;

private:
    QVariantMap m_monthly;
    QVariantList m_yearSeries;
    QStringList m_yearLabels;
    QVariantList m_yearReadouts;
    QVariantList m_weekdayValues;
    int m_weekdayPeak = -1;
    int m_weekendPercent = 0;
    QStringList m_weekdayReadouts;
};
