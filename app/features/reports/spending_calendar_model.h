// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report_card_model.h"

#include <QDate>
#include <QVariantList>

// The spending calendar: one month of days as a heat map, moved a month at a time and never
// past today's month. Opens on the month of `startDate` and jumps there whenever it changes.
class SpendingCalendarModel : public ReportCardModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QDate startDate READ startDate WRITE setStartDate NOTIFY startDateChanged)
    // The first of the month shown.
    Q_PROPERTY(QDate month READ month NOTIFY monthChanged)
    Q_PROPERTY(QString title READ title NOTIFY monthChanged)
    // money(total) + " spent · " + z + " no-spend day(s)".
    Q_PROPERTY(QString summary READ summary NOTIFY daysChanged)
    Q_PROPERTY(bool canGoNext READ canGoNext NOTIFY monthChanged)
    Q_PROPERTY(int leadingBlanks READ leadingBlanks NOTIFY daysChanged)
    // [{day, heat, spent, amount ("1.2K"), future, today, tappable, announce, title, period}].
    Q_PROPERTY(QVariantList days READ days NOTIFY daysChanged)

public:
    explicit SpendingCalendarModel(QObject *parent = nullptr);

    [[nodiscard]] QDate startDate() const { return m_startDate; }
    void setStartDate(QDate date);
    [[nodiscard]] QDate month() const { return m_month; }
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString summary() const { return m_summary; }
    [[nodiscard]] bool canGoNext() const;
    [[nodiscard]] int leadingBlanks() const { return m_leadingBlanks; }
    [[nodiscard]] QVariantList days() const { return m_days; }

    Q_INVOKABLE void previousMonth() { moveBy(-1); }
    Q_INVOKABLE void nextMonth() { moveBy(1); }

Q_SIGNALS:
    void startDateChanged();
    void monthChanged();
    void daysChanged();

protected:
    void build(const QDateTime &now, const TransactionView &transactions) override;
    void clear() override;

private:
    void moveBy(int months);
    void showMonth(QDate first);

    QDate m_startDate;
    QDate m_month;
    QDate m_today;
    QString m_summary;
    int m_leadingBlanks = 0;
    QVariantList m_days;
};
