// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "statements/csv_mapping.h"
#include "statements/csv_table.h"
#include "statements/statement_date.h"
#include "statements/statement_format.h"
#include "statements/statement_row.h"

#include <QByteArray>
#include <QStringList>

#include <optional>

struct StatementReadOptions
{
    // Overrides what the content says.
    std::optional<StatementFormat> format{};
    // Overrides the order the file's own dates show (QIF and CSV).
    std::optional<DateOrder> dateOrder{};
};

// A statement file read into rows: what it says, before the ledger is asked anything.
// Pure and self-contained, so it may be read on a worker thread.
class StatementFile
{
public:
    // The largest file read at all; a year of a busy account is far below it.
    static constexpr qsizetype maxBytes = 20 * 1024 * 1024;

    [[nodiscard]] static StatementFile read(const QByteArray &bytes, const StatementReadOptions &options = {});
    // A file that cannot be read at all, and why.
    [[nodiscard]] static StatementFile failure(const QString &error);
    [[nodiscard]] static QString tooLargeError();

    // Empty when the file was read (possibly with unreadable rows, or none); else why
    // nothing in it can be used.
    [[nodiscard]] const QString &error() const { return m_error; }
    [[nodiscard]] StatementFormat format() const { return m_format; }
    [[nodiscard]] const QList<StatementRow> &rows() const { return m_rows; }
    // The order dates are read in (QIF and CSV).
    [[nodiscard]] std::optional<DateOrder> dateOrder() const { return m_dateOrder; }
    // Whether the rows name their currency (OFX, or a CSV with a currency column);
    // otherwise they are in the currency of the wallet they go to.
    [[nodiscard]] bool namesCurrencies() const;
    // Reads the dates in `order` (QIF and CSV).
    void setDateOrder(DateOrder order);

    // --- CSV ---
    [[nodiscard]] const CsvTable &table() const { return m_table; }
    [[nodiscard]] const CsvMapping &mapping() const { return m_mapping; }
    [[nodiscard]] QStringList columnNames() const;
    // The header row as one text, to recognise the next file of the same layout; empty
    // without a header row.
    [[nodiscard]] QString headerKey() const;
    // Why the mapping cannot read the rows (no date column, no amount column, no date
    // in the date column understood); empty when it can.
    [[nodiscard]] QString mappingProblem() const;
    // Reads the rows with another mapping.
    void setMapping(const CsvMapping &mapping);

private:
    void readRows();

    QString m_error;
    StatementFormat m_format = StatementFormat::csv;
    QString m_text;
    QList<StatementRow> m_rows;
    std::optional<DateOrder> m_dateOrder;
    CsvTable m_table;
    CsvMapping m_mapping;
};
