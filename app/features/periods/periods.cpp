// SPDX-License-Identifier: GPL-3.0-or-later
#include "periods.h"

// Each Kind must equal its ReportPeriod, so an int from QML and PeriodSelection::preset mean the
// same period; reordering either enum breaks the build.
static_assert(int(Periods::AllTime) == int(ReportPeriod::allTime) && int(Periods::Today) == int(ReportPeriod::today)
                  && int(Periods::ThisWeek) == int(ReportPeriod::thisWeek)
                  && int(Periods::ThisMonth) == int(ReportPeriod::thisMonth)
                  && int(Periods::PreviousMonth) == int(ReportPeriod::previousMonth)
                  && int(Periods::Last3Months) == int(ReportPeriod::last3Months)
                  && int(Periods::ThisYear) == int(ReportPeriod::thisYear)
                  && int(Periods::Custom) == int(ReportPeriod::custom),
              "Periods' kinds are ReportPeriod's values");

Periods::Periods(QObject *parent) : QObject(parent) {}
