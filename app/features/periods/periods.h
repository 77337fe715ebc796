// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analytics/period_selection.h"

#include <QDate>
#include <QObject>
#include <QtQml/qqml.h>

// A period selection as QML holds it: `property periodSelection period`, read as period.kind,
// .label, .title, .start, .end, .custom, .allTime and period.dates(App.now()), handed to a
// view model whole and compared with ===.
struct PeriodSelectionValue
{
    Q_GADGET
    QML_FOREIGN(PeriodSelection)
    QML_VALUE_TYPE(periodSelection)
};

// Makes period selections in QML: Periods.preset(Periods.ThisMonth), Periods.custom(first, last).
class Periods : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // ReportPeriod's values, under the capitalised names QML can read.
    enum Kind { AllTime, Today, ThisWeek, ThisMonth, PreviousMonth, Last3Months, ThisYear, Custom };
    Q_ENUM(Kind)

    explicit Periods(QObject *parent = nullptr);

    // A bad kind reads as this month (PeriodSelection::preset).
    [[nodiscard]] Q_INVOKABLE static PeriodSelection preset(int kind) { return PeriodSelection::preset(kind); }
    [[nodiscard]] Q_INVOKABLE static PeriodSelection custom(QDate first, QDate last)
    {
        return PeriodSelection::custom(first, last);
    }
};
