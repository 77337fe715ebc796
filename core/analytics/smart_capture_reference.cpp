// SPDX-License-Identifier: GPL-3.0-or-later
#include "analytics/smart_capture_reference.h"

#include <QRegularExpression>

namespace {

// Messages are written for phones and often carry no-break or other Unicode spaces,
// which PCRE's \s does not match without Unicode properties (and those would also make
// \d take non-ASCII digits). The labels alone are case-insensitive: with the flag on
// the captured part, PCRE would let the Kelvin sign pass for a k inside a reference.
QRegularExpression referencePattern()
{
    const QString space = QStringLiteral(
        "\\s\\x{00A0}\\x{1680}\\x{2000}-\\x{200A}\\x{2028}\\x{2029}\\x{202F}\\x{205F}\\x{3000}\\x{FEFF}");
    const QString s = QStringLiteral("[") + space + QStringLiteral("]*");
    const QString pattern = QStringLiteral("(?i:(?:upi") + s + QStringLiteral(")?(?:ref(?:erence)?\\.?(?:") + s
        + QStringLiteral("(?:no|number|id|#))?\\.?|utr(?:") + s + QStringLiteral("no)?\\.?|rrn|txn(?:") + s
        + QStringLiteral("(?:id|no))?\\.?|transaction") + s + QStringLiteral("(?:id|no)))[") + space
        + QStringLiteral(".:#\\-]*([A-Za-z0-9]{8,})|(?i:upi)[/:]") + s + QStringLiteral("([0-9]{8,})");
    QRegularExpression re(pattern);
    re.optimize();
    return re;
}

} // namespace

std::optional<QString> referenceOf(const QString &text)
{
    static const QRegularExpression pattern = referencePattern();
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const int group = match.hasCaptured(1) ? 1 : 2;
    return match.captured(group).toUpper();
}
