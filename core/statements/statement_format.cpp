// SPDX-License-Identifier: GPL-3.0-or-later
#include "statements/statement_format.h"

namespace StatementFormats {

StatementFormat recognise(QStringView text)
{
    // Only the first 4096 characters are searched. Trimming lets a file with leading blank lines
    // still start with "OFXHEADER".
    const QStringView head = text.first(std::min<qsizetype>(text.size(), 4096)).trimmed();
    if (head.startsWith(u"OFXHEADER", Qt::CaseInsensitive) || head.contains(u"<?OFX", Qt::CaseInsensitive)
        || head.contains(u"<OFX>", Qt::CaseInsensitive))
        return StatementFormat::ofx;
    // Any line in the head may carry a QIF marker, not only the first. Each line is trimmed first,
    // which also drops a trailing "\r".
    for (const QStringView line : head.tokenize(u'\n')) {
        const QStringView l = line.trimmed();
        if (l.startsWith(u"!Type:", Qt::CaseInsensitive) || l.startsWith(u"!Account", Qt::CaseInsensitive)
            || l.startsWith(u"!Option:", Qt::CaseInsensitive))
            return StatementFormat::qif;
    }
    return StatementFormat::csv;
}

QString name(StatementFormat format)
{
    switch (format) {
    case StatementFormat::ofx:
        return QStringLiteral("ofx");
    case StatementFormat::qif:
        return QStringLiteral("qif");
    case StatementFormat::csv:
        break;
    }
    // csv breaks out of the switch to reach this return.
    return QStringLiteral("csv");
}

std::optional<StatementFormat> fromName(QStringView name)
{
    // The comparison ignores case, so "QIF" and "Csv" are accepted; any other name gives none.
    for (const StatementFormat f : {StatementFormat::csv, StatementFormat::ofx, StatementFormat::qif}) {
        if (name.compare(StatementFormats::name(f), Qt::CaseInsensitive) == 0)
            return f;
    }
    return std::nullopt;
}

} // namespace StatementFormats
