// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QList>
#include <QStringList>
#include <QStringView>

// The cells of a delimited text file such as a bank's CSV download.
struct CsvTable
{
    QChar delimiter = u',';
    // Blank lines and lines of account details above the table are left out.
    QList<QStringList> rows;

    [[nodiscard]] int columnCount() const;
    // The cell, or empty text past the end of a short row.
    [[nodiscard]] QString cell(qsizetype row, int column) const;

    // Splits `text` at the delimiter its first lines use most consistently (comma,
    // semicolon, tab or bar), honouring double quotes (quoted delimiters, line breaks
    // and doubled quotes).
    [[nodiscard]] static CsvTable parse(QStringView text);
    // The records of `text` split at `delimiter`; at most `maxRows` when not negative.
    [[nodiscard]] static QList<QStringList> split(QStringView text, QChar delimiter, qsizetype maxRows = -1);
};
