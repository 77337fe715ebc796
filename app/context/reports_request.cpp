// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports_request.h"

#include <QMetaEnum>

namespace {

ReportsRequest::Section sectionFrom(const QVariant &value)
{
    const QMetaEnum sections = QMetaEnum::fromType<ReportsSections::Section>();
    bool ok = false;
    int number = value.toInt(&ok);
    // A string counts as a name only when it is not a number: "2" converts through toInt and is
    // taken as section 2.
    if (!ok && value.typeId() == QMetaType::QString) {
        QByteArray name = value.toString().toLatin1();
        // Raising the first letter lets "trends" match the key Trends; the remaining letters must
        // already match in case.
        if (!name.isEmpty())
            name[0] = char(QChar::toUpper(uint(name[0])));
        number = sections.keyToValue(name.constData(), &ok);
    }
    // valueToKey gives null for numbers outside the enum, so 7 or an unknown name gives Overview.
    return ok && sections.valueToKey(number) ? ReportsSections::Section(number) : ReportsSections::Overview;
}

} // namespace

ReportsRequest ReportsRequest::from(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<ReportsRequest>())
        return value.value<ReportsRequest>();
    if (value.metaType() == QMetaType::fromType<PeriodSelection>())
        return {value.value<PeriodSelection>(), ReportsSections::Overview};
    const QVariantMap map = value.toMap();
    const QVariant period = map.value(QStringLiteral("period"));
    PeriodSelection selection;
    if (period.metaType() == QMetaType::fromType<PeriodSelection>())
        selection = period.value<PeriodSelection>();
    else if (period.canConvert<int>() && period.typeId() != QMetaType::QString)
        selection = PeriodSelection::preset(period.toInt());
    return {selection, sectionFrom(map.value(QStringLiteral("section")))};
}

ReportsRequest ReportsSections::make(const PeriodSelection &period, int section)
{
    // Goes through from(), so a section number outside the enum falls back to Overview exactly as
    // input from the shell does.
    return ReportsRequest::from(QVariantMap{{QStringLiteral("period"), QVariant::fromValue(period)},
                                            {QStringLiteral("section"), section}});
}
