// SPDX-License-Identifier: GPL-3.0-or-later
#include "explorer_rules.h"

#include "money/money.h"

#include <QLineF>
#include <QLocale>
#include <QRegularExpression>

namespace ExplorerRules {

// A tap compares both index and month with the current selection, so on a line chart tapping month
// 4 of series 2 while month 3 of series 2 is selected moves the selection rather than clearing it.
ExplorerSelection afterTap(ExplorerSelection current, SceneTap tap)
{
    if (!tap.hit())
        return {};
    const ExplorerSelection picked{tap.index, tap.month};
    // Equality covers both fields: a tap returning {2, 3} while {2, 3} is selected clears the
    // selection; the same tap while {2, 4} is selected selects {2, 3}.
    return picked == current ? ExplorerSelection{} : picked;
}

QString barLabel(const QString &name, qsizetype barCount)
{
    // Static, so the pattern is built once and reused by every call.
    static const QRegularExpression separators(QStringLiteral("[ &]"));
    // SkipEmptyParts drops the empty pieces between neighbouring separators, so "Food & Drink"
    // gives "Food" and "Drink", not an empty word in between.
    const QStringList words = name.split(separators, Qt::SkipEmptyParts);
    const QString first = words.isEmpty() ? QString() : words.constFirst();
    // left() returns the whole word when it is shorter than the limit; for example, "Groceries"
    // becomes "Groceri" with 5 bars and "Groc" with 8.
    return first.left(barCount < 7 ? 7 : 4);
}

SceneTap lineTap(const QList<QList<double>> &series, double top, QSizeF size, QPointF point)
{
    SceneTap tap;
    // Without a positive top, no value can be placed on the plot, so nothing is reached.
    if (top <= 0)
        return tap;
    // Starting at the reach means only points within kLineReach pixels can win; the `<=` lets a
    // later point at an equal distance replace an earlier one.
    double nearest = kLineReach;
    const double plotHeight = size.height() - kLineLabelBand;
    for (qsizetype s = 0; s < series.size(); ++s) {
        const qsizetype months = series[s].size();
        for (qsizetype m = 0; m < months; ++m) {
            // A single month sits in the middle of the width. Example: 5 months across 400 px put
            // month 2 at x = 2/4 × 400 = 200.
            const double x = months > 1 ? double(m) / double(months - 1) * size.width() : size.width() / 2;
            // Screen y grows downwards, so a value equal to top lands at 0 and a value of 0 at the
            // bottom of the plot. Example: top 100, value 25, plot height 200 gives y = 0.75 × 200
            // = 150.
            const QPointF at(x, (1 - series[s][m] / top) * plotHeight);
            const double distance = QLineF(at, point).length();
            if (distance <= nearest) {
                nearest = distance;
                tap = {int(s), int(m)};
            }
        }
    }
    return tap;
}

Readout readout(const ExplorerData &data, ExplorerKind kind, bool threeD, ExplorerSelection selection,
                const QString &currency)
{
    // A fixed English locale keeps month names the same whatever the system language is.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    if (kind == ExplorerKind::line) {
        // An index outside the series falls through to the hint at the end.
        if (selection.index >= 0 && selection.index < data.series.size()) {
            const ExplorerData::Series &s = data.series[selection.index];
            if (selection.month >= 0 && selection.month < s.months.size()) {
                // With a month chosen, the detail is that month and its amount, for example "Mar
                // 2024 · " followed by the formatted amount.
                return {{}, s.categoryId,
                        english.toString(data.months.value(selection.month), QStringLiteral("MMM yyyy")) +
                            QStringLiteral(" · ") + Money::format(s.months[selection.month], currency)};
            }
            // A series selected without a month shows how many months it has and its total.
            return {{}, s.categoryId,
                    QString::number(s.months.size()) + QStringLiteral(" months · ") + Money::format(s.total, currency)};
        }
    } else if (selection.index >= 0 && selection.index < data.items.size()) {
        // The share is taken against the sum of all items, not only the ones drawn.
        qint64 sum = 0;
        for (const CategoryAmount &item : data.items)
            sum += item.amount;
        const CategoryAmount &item = data.items[selection.index];
        // Example: amounts 250 and 750 give a share of 25.0 % for the first item. A zero or
        // negative sum gives 0 rather than dividing by it.
        const double share = sum > 0 ? double(item.amount) * 100 / double(sum) : 0;
        return {{}, item.categoryId,
                Money::format(item.amount, currency) + QStringLiteral(" · ") + QString::number(share, 'f', 1) +
                    QLatin1Char('%')};
    }
    // The drag hint is only offered when the view can rotate.
    return {threeD ? QStringLiteral("Tap to select · drag to rotate") : QStringLiteral("Tap to select"), {}, {}};
}

} // namespace ExplorerRules
