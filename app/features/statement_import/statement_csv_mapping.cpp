// SPDX-License-Identifier: GPL-3.0-or-later
#include "statement_csv_mapping.h"

#include "statement_import/statement_import_model.h"

#include <QVariantMap>

namespace {

// Lets the QML controls see and change the column mapping of a CSV statement under review. Every
// getter first checks active, so a missing model, a read error, a non-CSV file or a table with no
// columns yields empty or false values. Each setter copies the current mapping, alters the copy
// and hands the whole mapping to StatementImportModel::setMapping. The model's rowsReset is
// relayed as changed, so the controls re-read whenever the import resets its rows. Role keys
// become CsvMapping member pointers through CsvMapping::keys, while kRoles fixes the order and
// labels the controls show.
struct RoleText
{
    const char *key;
    const char *label;
};

// In the order the controls show them; the keys are CsvMapping's.
constexpr RoleText kRoles[] = {
    {"date", "Date"},      {"amount", "Amount"}, {"debit", "Money out"}, {"credit", "Money in"},
    {"payee", "Payee"},    {"note", "Memo"},     {"currency", "Currency"},
};

CsvMapping::Column columnOf(const QString &key)
{
    // This is a linear search of CsvMapping::keys. An unknown key gives a null member pointer,
    // which setColumn checks before use.
    for (const auto &[name, column] : CsvMapping::keys) {
        if (key == QLatin1String(name))
            return column;
    }
    return nullptr;
}

} // namespace

StatementCsvMapping::StatementCsvMapping(QObject *parent) : QObject(parent) {}

void StatementCsvMapping::setModel(StatementImportModel *model)
{
    // Cutting every connection from the old model to this object stops a replaced model from still
    // firing changed.
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    if (m_model)
        connect(m_model, &StatementImportModel::rowsReset, this, &StatementCsvMapping::changed);
    // changed is emitted even for a null model, so bound controls re-read and go inactive.
    Q_EMIT changed();
}

bool StatementCsvMapping::active() const
{
    return m_model && m_model->error().isEmpty() && m_model->file().format() == StatementFormat::csv
        && m_model->file().table().columnCount() > 0;
}

QStringList StatementCsvMapping::columnChoices() const
{
    if (!active())
        return {};
    return QStringList{QStringLiteral("Not used")} + m_model->file().columnNames();
}

QVariantList StatementCsvMapping::roles() const
{
    QVariantList out;
    if (!active())
        return out;
    const CsvMapping &mapping = m_model->file().mapping();
    for (const RoleText &role : kRoles) {
        // Each kRoles key must appear in CsvMapping::keys, since the member pointer is used here
        // without a null check. choice is the column index plus one because entry 0 of
        // columnChoices is "Not used": column 2 shows as choice 3, and no column shows as 0.
        const std::optional<int> &column = mapping.*columnOf(QString::fromLatin1(role.key));
        out.append(QVariantMap{{QStringLiteral("key"), QLatin1String(role.key)},
                               {QStringLiteral("label"), QLatin1String(role.label)},
                               {QStringLiteral("choice"), column ? *column + 1 : 0}});
    }
    return out;
}

bool StatementCsvMapping::dayFirst() const
{
    return active() && m_model->file().mapping().dateOrder == DateOrder::dayFirst;
}

void StatementCsvMapping::setDayFirst(bool dayFirst)
{
    // Equal values return early, so a binding echo does not make the model read the rows again.
    if (!active() || dayFirst == this->dayFirst())
        return;
    CsvMapping mapping = m_model->file().mapping();
    mapping.dateOrder = dayFirst ? DateOrder::dayFirst : DateOrder::monthFirst;
    m_model->setMapping(mapping);
}

bool StatementCsvMapping::decimalComma() const
{
    return active() && m_model->file().mapping().decimalMark == DecimalMark::comma;
}

void StatementCsvMapping::setDecimalComma(bool comma)
{
    if (!active() || comma == decimalComma())
        return;
    CsvMapping mapping = m_model->file().mapping();
    mapping.decimalMark = comma ? DecimalMark::comma : DecimalMark::point;
    m_model->setMapping(mapping);
}

QString StatementCsvMapping::problem() const
{
    return active() ? m_model->file().mappingProblem() : QString();
}

void StatementCsvMapping::setColumn(const QString &key, int choice)
{
    const CsvMapping::Column role = columnOf(key);
    // choice runs from 0 to columnCount, where 0 clears the role and n means column n-1. With 4
    // columns, choice 4 is the last column and choice 5 is ignored.
    if (!active() || !role || choice < 0 || choice > m_model->file().table().columnCount())
        return;
    CsvMapping mapping = m_model->file().mapping();
    const std::optional<int> column = choice > 0 ? std::optional<int>(choice - 1) : std::nullopt;
    // Picking the column the role already has changes nothing and avoids reading the rows again.
    if (mapping.*role == column)
        return;
    // Exclusions apply only when a column is set, so clearing a role leaves every other role as it
    // was.
    if (column) {
        // Moving payee onto the note's column, for example, leaves note unused.
        for (const auto &[name, other] : CsvMapping::keys) {
            if (other != role && mapping.*other == column)
                mapping.*other = std::nullopt;
        }
        if (role == &CsvMapping::amount) {
            mapping.debit.reset();
            mapping.credit.reset();
        } else if (role == &CsvMapping::debit || role == &CsvMapping::credit) {
            mapping.amount.reset();
        }
    }
    mapping.*role = column;
    // A different column may write its dates or amounts another way.
    if (role == &CsvMapping::date || role == &CsvMapping::amount || role == &CsvMapping::debit
        || role == &CsvMapping::credit)
        mapping.detectFormats(m_model->file().table());
    m_model->setMapping(mapping);
}
