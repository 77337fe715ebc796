// SPDX-License-Identifier: GPL-3.0-or-later
#include "statements/foreign_category.h"

#include "categories/categories.h"

#include <QHash>
#include <QStringList>

namespace {

// The text is decomposed, lower-cased and stripped of non-spacing marks, so accents vanish.
// Underscores become blanks and runs of whitespace collapse, so "Café_Bar" becomes "cafe bar".
QString folded(const QString &text)
{
    QString out;
    for (const QChar c : text.normalized(QString::NormalizationForm_D).toLower()) {
        if (c.category() != QChar::Mark_NonSpacing)
            out.append(c == u'_' ? QChar(u' ') : c);
    }
    return out.simplified();
}

// Every name a catalogue category answers to.
const QHash<QString, QString> &namesToIds()
{
    // The table is built once, on first use. A later category overwrites an earlier one under the
    // same folded key.
    static const QHash<QString, QString> names = [] {
        QHash<QString, QString> out;
        for (const Category &c : Categories::all()) {
            out.insert(folded(c.id), c.id);
            out.insert(folded(c.label), c.id);
            for (const QString &half : c.label.split(QStringLiteral(" & ")))
                out.insert(folded(half), c.id);
        }
        return out;
    }();
    return names;
}

} // namespace

namespace ForeignCategory {

std::optional<QString> match(const QString &name, TransactionType type)
{
    // The whole name is tried first, then its colon parts from last to first. The first part found
    // decides, and when that category doesn't fit `type`, the other parts are not tried.
    QStringList candidates{name};
    const QStringList parts = name.split(u':', Qt::SkipEmptyParts);
    for (auto it = parts.crbegin(); it != parts.crend(); ++it)
        candidates.append(*it);
    for (const QString &candidate : candidates) {
        const auto it = namesToIds().constFind(folded(candidate));
        if (it != namesToIds().constEnd())
            return Categories::fits(*it, type) ? std::optional<QString>(*it) : std::nullopt;
    }
    return std::nullopt;
}

} // namespace ForeignCategory
