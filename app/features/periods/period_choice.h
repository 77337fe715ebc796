// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analytics/period_selection.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class Clock;

// A period selection as QML holds it: the ReportPeriod value and, for a custom one, its first and
// last day, kept as set so that setting the two days one after the other never reorders them.
// Also what the period control shows: the label ("Custom range" for chosen days) over the days
// the selection covers today.
class PeriodChoice : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int period READ period WRITE setPeriod NOTIFY changed)
    Q_PROPERTY(QDate start READ start WRITE setStart NOTIFY changed)
    Q_PROPERTY(QDate end READ end WRITE setEnd NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)

public:
    explicit PeriodChoice(QObject *parent = nullptr);

    // Tests fix "now"; one made by QML reads the ledger's clock.
    void setClock(const Clock *clock);

    [[nodiscard]] PeriodSelection selection() const;
    void setSelection(const PeriodSelection &selection);
    [[nodiscard]] int period() const { return m_period; }
    void setPeriod(int period);
    [[nodiscard]] QDate start() const { return m_start; }
    void setStart(QDate start);
    [[nodiscard]] QDate end() const { return m_end; }
    void setEnd(QDate end);
    [[nodiscard]] QString title() const;
    // Read against "now" each time, so this month's dates follow the calendar.
    [[nodiscard]] QString subtitle() const;

    // Takes a whole selection at once, as the period sheet hands it back.
    Q_INVOKABLE void apply(int period, QDate start, QDate end);

Q_SIGNALS:
    void changed();

private:
    const Clock *m_clock = nullptr;
    int m_period = int(ReportPeriod::thisMonth);
    QDate m_start;
    QDate m_end;
};
