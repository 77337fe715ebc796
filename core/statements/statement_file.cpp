// SPDX-License-Identifier: GPL-3.0-or-later
#include "statements/statement_file.h"

#include "statements/csv_reader.h"
#include "statements/ofx_reader.h"
#include "statements/qif_reader.h"
#include "statements/statement_text.h"

namespace {

// The first date that could not be read, when no row's date could: the file's dates
// are in a form this reader does not know.
std::optional<QString> unknownDateForm(const QList<StatementRow> &rows)
{
    const bool anyDate = std::any_of(rows.cbegin(), rows.cend(), [](const StatementRow &r) { return r.date.has_value(); });
    // An empty file, or one where at least one date was read, has no unknown date form.
    if (rows.isEmpty() || anyDate)
        return std::nullopt;
    // This is the first row's problem text, shown to the user as an example.
    return rows.first().problem;
}

QString unknownDatesMessage(const QString &firstProblem)
{
    return QStringLiteral("No date in this file is in a form Kovani knows (%1).").arg(firstProblem);
}

} // namespace

StatementFile StatementFile::read(const QByteArray &bytes, const StatementReadOptions &options)
{
    // The size is checked before decoding, so an oversized file is never turned into text.
    if (bytes.size() > maxBytes)
        return failure(tooLargeError());
    StatementText decoded = StatementText::decode(bytes);
    if (!decoded.error.isEmpty())
        return failure(decoded.error);
    StatementFile file;
    file.m_text = std::move(decoded.text);
    // A format given in the options overrides what the content looks like.
    file.m_format = options.format.value_or(StatementFormats::recognise(file.m_text));
    file.m_dateOrder = options.dateOrder;
    if (file.m_format == StatementFormat::csv) {
        file.m_table = CsvTable::parse(file.m_text);
        // From here on a CSV file is read only through `m_table`, so `readRows` and `setDateOrder`
        // use the table, never `m_text`.
        file.m_text.clear(); // the table holds all a CSV file says
        file.m_mapping = CsvMapping::propose(file.m_table);
        // A date order given in the options overrides the one the mapping proposed.
        if (options.dateOrder)
            file.m_mapping.dateOrder = *options.dateOrder;
    }
    file.readRows();
    return file;
}

StatementFile StatementFile::failure(const QString &error)
{
    StatementFile file;
    file.m_error = error;
    return file;
}

QString StatementFile::tooLargeError()
{
    return QStringLiteral("The file is larger than %1 MB, the most Kovani reads at once. Export a shorter period.")
        .arg(maxBytes / (1024 * 1024));
}

void StatementFile::readRows()
{
    switch (m_format) {
    case StatementFormat::ofx: {
        StatementRows read = OfxReader::read(m_text);
        m_error = read.error;
        m_rows = std::move(read.rows);
        break;
    }
    case StatementFormat::qif: {
        // QifReader writes the order it used into `used`. That order is kept so a later
        // `dateOrder()` reports it even when none was given.
        DateOrder used = DateOrder::monthFirst;
        StatementRows read = QifReader::read(m_text, m_dateOrder, &used);
        m_error = read.error;
        m_rows = std::move(read.rows);
        m_dateOrder = used;
        break;
    }
    // CSV returns before the unknown-date check. For CSV, `mappingProblem` reports that case and
    // the rows are left in place, so the user can still pick another mapping.
    case StatementFormat::csv:
        m_rows = CsvReader::read(m_table, m_mapping);
        m_dateOrder = m_mapping.dateOrder;
        return;
    }
    // Only a file the reader took as a whole is checked. When no row's date could be read, the
    // rows are dropped and the file gets an error instead.
    if (m_error.isEmpty()) {
        if (const auto problem = unknownDateForm(m_rows)) {
            m_error = unknownDatesMessage(*problem);
            m_rows.clear();
        }
    }
}

bool StatementFile::namesCurrencies() const
{
    return m_format == StatementFormat::ofx || (m_format == StatementFormat::csv && m_mapping.currency);
}

void StatementFile::setDateOrder(DateOrder order)
{
    // OFX dates do not depend on the order, and a file that failed has nothing to read again.
    if (m_format == StatementFormat::ofx || !m_error.isEmpty())
        return;
    m_dateOrder = order;
    m_mapping.dateOrder = order;
    // Both fields are set, so whichever reader runs (QIF from `m_text`, CSV from the mapping) uses
    // the new order.
    readRows();
}

QStringList StatementFile::columnNames() const
{
    return CsvReader::columnNames(m_table, m_mapping);
}

QString StatementFile::headerKey() const
{
    // Empty for QIF, OFX, or a CSV whose first row is data rather than a header.
    if (m_format != StatementFormat::csv || !CsvMapping::hasHeader(m_table, m_mapping.date))
        return {};
    QStringList cells;
    for (const QString &cell : m_table.rows.first())
        cells.append(StatementRowText::clean(cell).toLower());
    // Cells are cleaned and lowercased, then joined with the file's delimiter, so the same header
    // matches even when its spacing or case differs.
    return cells.join(m_table.delimiter);
}

QString StatementFile::mappingProblem() const
{
    // Only CSV has a mapping. A file that failed as a whole reports its `error()` instead.
    if (m_format != StatementFormat::csv || !m_error.isEmpty())
        return {};
    if (!m_mapping.date)
        return QStringLiteral("Kovani found no column of dates in this file.");
    if (!m_mapping.isUsable())
        return QStringLiteral("Kovani found no amount column in this file.");
    if (const auto problem = unknownDateForm(m_rows))
        return unknownDatesMessage(*problem);
    return {};
}

void StatementFile::setMapping(const CsvMapping &mapping)
{
    if (m_format != StatementFormat::csv || !m_error.isEmpty())
        return;
    m_mapping = mapping;
    readRows();
}
