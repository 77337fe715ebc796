// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app_export.h"
#include "analytics/period_selection.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqml.h>

class ReportsRequest;

// The page's sections, and requests made in QML:
// ReportsSections.make(Periods.preset(Periods.ThisYear), ReportsSections.Trends).
class KOVANI_APP_EXPORT ReportsSections : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // In the order of the page's tabs.
    enum Section { Overview, Categories, Trends, Investments };
    Q_ENUM(Section)

    explicit ReportsSections(QObject *parent = nullptr) : QObject(parent) {}

    [[nodiscard]] Q_INVOKABLE static ReportsRequest make(const PeriodSelection &period, int section);
};

// What opens the Reports page from elsewhere (a dashboard tile): the period to show, and
// the section. QML holds it as a `reportsRequest` and makes one with ReportsSections.make().
class KOVANI_APP_EXPORT ReportsRequest
{
    Q_GADGET
    QML_VALUE_TYPE(reportsRequest)
    Q_PROPERTY(PeriodSelection period READ period CONSTANT)
    Q_PROPERTY(int section READ section CONSTANT)

public:
    using Section = ReportsSections::Section;

    ReportsRequest() = default;
    ReportsRequest(const PeriodSelection &period, Section section) : m_period(period), m_section(section) {}

    // A request as it travels through the shell: this type, or a map with "period" (a
    // selection or a preset's number) and "section" (a number or its name). Anything else,
    // or a part missing, reads as this month's Overview.
    [[nodiscard]] static ReportsRequest from(const QVariant &value);

    [[nodiscard]] const PeriodSelection &period() const { return m_period; }
    [[nodiscard]] int section() const { return int(m_section); }

    friend bool operator==(const ReportsRequest &, const ReportsRequest &) = default;

private:
    PeriodSelection m_period;
    Section m_section = ReportsSections::Overview;
};

