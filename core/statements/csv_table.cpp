// SPDX-License-Identifier: GPL-3.0-or-later
#include "statements/csv_table.h"

#include <QHash>

namespace {

constexpr qsizetype kSampleRows = 40;
constexpr qsizetype kMaxPreambleRows = 20;

// The width most of `rows` have, and how many have it.
std::pair<int, int> commonWidth(const QList<QStringList> &rows)
{
    // The most frequent row length; ties go to the wider. Lengths 5, 5, 5, 2 give (5, 3).
    QHash<int, int> counts;
    for (const QStringList &r : rows)
        ++counts[int(r.size())];
    std::pair<int, int> best{0, 0};
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > best.second || (it.value() == best.second && it.key() > best.first))
            best = {it.key(), it.value()};
    }
    return best;
}

} // namespace

int CsvTable::columnCount() const
{
    int width = 0;
    for (const QStringList &r : rows)
        width = std::max(width, int(r.size()));
    return width;
}

QString CsvTable::cell(qsizetype row, int column) const
{
    return rows.at(row).value(column);
}

CsvTable CsvTable::parse(QStringView text)
{
    CsvTable table;
    std::pair<int, int> chosen{0, 0};
    // Each delimiter is tried on the first 40 rows and must give at least two columns. The most
    // rows at the common width wins, and ties go to the wider. If none qualifies, the delimiter
    // keeps its default and `chosen` stays (0, 0).
    for (const QChar candidate : {u',', u';', u'\t', u'|'}) {
        const auto width = commonWidth(split(text, candidate, kSampleRows));
        if (width.first > 1 && (width.second > chosen.second || (width.second == chosen.second && width.first > chosen.first))) {
            chosen = width;
            table.delimiter = candidate;
        }
    }
    table.rows = split(text, table.delimiter);
    // Lines above the table (account number, period) have far fewer cells than its rows.
    qsizetype preamble = 0;
    // Only leading rows of at most half the common width are dropped, at most 20 of them. With
    // width 6, top rows of 1 to 3 cells go. When `chosen` is (0, 0) nothing is dropped, since a
    // row always holds at least one field.
    while (preamble < std::min(kMaxPreambleRows, table.rows.size()) && table.rows.at(preamble).size() * 2 <= chosen.first)
        ++preamble;
    table.rows.remove(0, preamble);
    return table;
}

QList<QStringList> CsvTable::split(QStringView text, QChar delimiter, qsizetype maxRows)
{
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    bool fieldStart = true;
    const auto endField = [&] {
        row.append(field);
        field.clear();
        fieldStart = true;
    };
    const auto endRow = [&] {
        endField();
        // Rows whose fields are all blank are dropped, so blank lines never become rows.
        const bool blank = std::all_of(row.cbegin(), row.cend(), [](const QString &f) { return f.trimmed().isEmpty(); });
        if (!blank)
            rows.append(row);
        row.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A negative `maxRows` means no limit. The check runs before each character, so reading
        // stops once the count is reached.
        if (maxRows >= 0 && rows.size() >= maxRows)
            return rows;
        const QChar c = text[i];
        if (quoted) {
            if (c != u'"')
                field.append(c);
            else if (i + 1 < text.size() && text[i + 1] == u'"')
                field.append(text[++i]);
            else
                quoted = false;
        } else if (c == u'"' && fieldStart) {
            quoted = true;
            fieldStart = false;
        } else if (c == delimiter) {
            endField();
        } else if (c == u'\n' || c == u'\r') {
            // CRLF counts as one line break, and a lone CR also ends the row.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            endRow();
        } else {
            field.append(c);
            fieldStart = fieldStart && c.isSpace();
        }
    }
    // Finishes a last line that has no trailing line break.
    if (!field.isEmpty() || !row.isEmpty())
        endRow();
    return rows;
}
