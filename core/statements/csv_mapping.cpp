// SPDX-License-Identifier: GPL-3.0-or-later
#include "statements/csv_mapping.h"

#include <QRegularExpression>
#include <QSet>

namespace {

// Rows looked at to tell what a column holds.
constexpr qsizetype kSample = 200;

// A header cell as compared with the names below: lower case, no accents, words only.
QString normalised(const QString &header)
{
    // NFD splits an accented letter into its base and a combining mark, and the loop drops the
    // mark. Punctuation becomes a space, and simplified() collapses the spaces, so "Empfänger"
    // gives "empfanger" and "Buchungs-Datum" gives "buchungs datum".
    const QString decomposed = header.normalized(QString::NormalizationForm_D).toLower();
    QString out;
    out.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        out.append(c.isLetterOrNumber() ? c : QChar(u' '));
    }
    return out.simplified();
}

// `exact` entries must equal the whole normalised header. `within` entries may appear as a whole
// word inside a longer one.
struct Names
{
    QStringList exact;
    QStringList within; // words a longer header may hold
};

// The header names of each key, most telling first.
const Names &namesOf(CsvMapping::Column column)
{
    // Every entry is already written in normalised form (lower case, no accents, single spaces);
    // an entry in any other form could never match.
    static const Names date{{"date", "datum", "fecha", "data", "buchungstag", "buchungsdatum", "transaction date",
                             "posting date", "posted date", "booking date", "date operation", "fecha operacion",
                             "trans date", "valutadatum", "value date", "date valeur", "fecha valor"},
                            {"date", "datum", "fecha", "buchungstag"}};
    static const Names amount{{"amount", "betrag", "montant", "importe", "osszeg", "umsatz", "sum", "value",
                               "transaction amount"},
                              {"amount", "betrag", "montant", "importe"}};
    static const Names debit{{"debit", "debits", "soll", "debe", "cargo", "cargos", "withdrawal", "withdrawals",
                              "paid out", "money out", "ausgang", "out"},
                             {"debit", "withdrawal", "paid out", "money out", "soll"}};
    static const Names credit{{"credit", "credits", "haben", "haber", "abono", "abonos", "deposit", "deposits",
                               "paid in", "money in", "eingang", "in"},
                              {"credit", "deposit", "paid in", "money in", "haben"}};
    static const Names payee{{"payee", "description", "name", "merchant", "counterparty", "beneficiary", "recipient",
                              "partner name", "partner nev", "beguenstigter zahlungspflichtiger",
                              "begunstigter zahlungspflichtiger", "empfanger", "empfaenger", "auftraggeber",
                              "zahlungsempfanger", "libelle", "beneficiaire", "tiers", "descripcion", "beneficiario",
                              "transaction description", "details", "narrative", "remarque"},
                             {"payee", "description", "merchant", "beneficiary", "counterparty", "libelle",
                              "empfanger", "auftraggeber", "beguenstigter", "begunstigter"}};
    static const Names note{{"memo", "verwendungszweck", "note", "notes", "reference", "ref", "purpose", "text",
                             "buchungstext", "commentaire", "communication", "concepto", "observaciones", "kozlemeny",
                             "info"},
                            {"memo", "verwendungszweck", "reference", "note", "comment"}};
    static const Names currency{{"currency", "ccy", "curr", "wahrung", "waehrung", "devise", "moneda", "divisa",
                                 "currency code", "devizanem"},
                                {"currency", "wahrung", "waehrung", "devise", "moneda", "divisa"}};
    if (column == &CsvMapping::date)
        return date;
    if (column == &CsvMapping::amount)
        return amount;
    if (column == &CsvMapping::debit)
        return debit;
    if (column == &CsvMapping::credit)
        return credit;
    if (column == &CsvMapping::payee)
        return payee;
    if (column == &CsvMapping::note)
        return note;
    // Any column pointer other than the six tested above gets the currency names.
    return currency;
}

// A running balance is never the amount.
bool namesBalance(const QString &name)
{
    // This is matched against normalised names and consulted only for money columns, so a header
    // "Saldo EUR" is never taken as amount, debit or credit.
    static const QRegularExpression re(QStringLiteral("\\b(balance|saldo|solde|kontostand|szamlaegyenleg)\\b"));
    return re.match(name).hasMatch();
}

bool containsWord(const QString &text, const QString &word)
{
    // Every occurrence is checked, not just the first. A hit counts only when spaces or the ends
    // of the text bound it, so "debit amount" holds "debit" but "debitor" does not; multi-word
    // entries like "paid out" work the same way.
    for (qsizetype at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + 1)) {
        const bool startOk = at == 0 || text.at(at - 1) == u' ';
        const bool endOk = at + word.size() == text.size() || text.at(at + word.size()) == u' ';
        if (startOk && endOk)
            return true;
    }
    return false;
}

// What the values of one column look like, over the sampled rows.
struct ColumnShape
{
    int filled = 0;
    int dates = 0;
    int amounts = 0;
    int signedOrDecimal = 0;
    int negative = 0;
    int codes = 0; // three capital letters
    QSet<QString> distinct;
    qsizetype textLength = 0;

    // At least 60% of the non-empty sampled cells. With 10 filled, 6 dates gives 60 ≥ 60 and
    // counts, while 5 does not. An all-empty column never qualifies.
    [[nodiscard]] bool mostly(int count) const { return filled > 0 && count * 10 >= filled * 6; }
    [[nodiscard]] bool holdsDates() const { return mostly(dates); }
    [[nodiscard]] bool holdsAmounts() const { return mostly(amounts); }
    [[nodiscard]] bool holdsText() const { return filled > 0 && !holdsDates() && !holdsAmounts(); }
};

bool isDate(QStringView text)
{
    return StatementDate::parse(text, DateOrder::dayFirst) || StatementDate::parse(text, DateOrder::monthFirst);
}

QList<ColumnShape> shapesOf(const CsvTable &table, qsizetype firstRow)
{
    static const QRegularExpression code(QStringLiteral("^[A-Z]{3}$"));
    // Sized to the widest row. A shorter row simply leaves its missing columns' counts untouched.
    QList<ColumnShape> shapes(table.columnCount());
    const qsizetype end = std::min(table.rows.size(), firstRow + kSample);
    for (qsizetype r = firstRow; r < end; ++r) {
        const QStringList &row = table.rows.at(r);
        for (int c = 0; c < int(row.size()); ++c) {
            const QString value = row.at(c).trimmed();
            if (value.isEmpty())
                continue;
            ColumnShape &s = shapes[c];
            ++s.filled;
            s.distinct.insert(value);
            s.textLength += value.size();
            // A date cell is not also tested as an amount, so a column of dates cannot also pass
            // as a money column.
            if (isDate(value)) {
                ++s.dates;
                continue;
            }
            if (code.match(value).hasMatch())
                ++s.codes;
            const auto amount = ExactAmount::parse(value);
            if (!amount)
                continue;
            ++s.amounts;
            s.negative += amount->isNegative();
            // Fraction digits, a sign or a parenthesis mark the value as money-like. mapByValues
            // insists on at least one such value before guessing an amount column.
            if (amount->scale > 0 || value.contains(u'-') || value.contains(u'+') || value.contains(u'('))
                ++s.signedOrDecimal;
        }
    }
    return shapes;
}

bool suits(CsvMapping::Column column, const ColumnShape &shape)
{
    if (column == &CsvMapping::date)
        return shape.holdsDates();
    if (column == &CsvMapping::amount || column == &CsvMapping::debit || column == &CsvMapping::credit)
        return shape.filled == 0 ? column != &CsvMapping::amount : shape.holdsAmounts();
    return true;
}

bool isTaken(const CsvMapping &m, int column)
{
    // A column already held by any key is never given to a second key.
    return std::any_of(CsvMapping::keys.cbegin(), CsvMapping::keys.cend(),
                       [&](const auto &key) { return m.*(key.second) == column; });
}

void mapByHeader(CsvMapping &m, const QStringList &header, const QList<ColumnShape> &shapes)
{
    QStringList names;
    for (const QString &h : header)
        names.append(normalised(h));
    // Debit and credit before amount: "Debit Amount" is a debit.
    const CsvMapping::Column order[] = {&CsvMapping::debit, &CsvMapping::credit, &CsvMapping::amount,
                                        &CsvMapping::date,  &CsvMapping::currency, &CsvMapping::payee,
                                        &CsvMapping::note};
    for (const CsvMapping::Column column : order) {
        const Names &wanted = namesOf(column);
        const bool money = column == &CsvMapping::amount || column == &CsvMapping::debit || column == &CsvMapping::credit;
        // For each key, every exact name is tried across all columns before any within-word match.
        // Names are tried in list order, so an exact "date" in column 3 beats "transaction date"
        // in column 0.
        for (const bool within : {false, true}) {
            for (const QString &word : within ? wanted.within : wanted.exact) {
                // The loop stops as soon as the key holds a column, so the first qualifying column
                // wins.
                for (int c = 0; c < int(names.size()) && !(m.*column); ++c) {
                    const bool named = within ? containsWord(names.at(c), word) : names.at(c) == word;
                    if (named && !isTaken(m, c) && !(money && namesBalance(names.at(c))) && suits(column, shapes.value(c)))
                        m.*column = c;
                }
            }
        }
    }
    // One amount column or a pair, not both.
    if (m.debit && m.credit) {
        // When both a debit and a credit column were found, any amount column is dropped. An
        // amount column clears both pair columns. A lone debit or credit without an amount column
        // is left as is.
        m.amount.reset();
    } else if (m.amount) {
        m.debit.reset();
        m.credit.reset();
    }
}

void mapByValues(CsvMapping &m, const QList<ColumnShape> &shapes)
{
    const int width = int(shapes.size());
    // Takes the first unclaimed column that mostly holds dates, whether or not the header matched
    // it.
    for (int c = 0; c < width && !m.date; ++c) {
        if (!isTaken(m, c) && shapes.at(c).holdsDates())
            m.date = c;
    }
    // The values decide the amount column only when the header named no money column at all.
    if (!m.amount && !m.debit && !m.credit) {
        // Signed or decimal numbers; a column with money going out beats a balance.
        std::optional<int> best;
        for (int c = 0; c < width; ++c) {
            const ColumnShape &s = shapes.at(c);
            if (isTaken(m, c) || !s.holdsAmounts() || s.signedOrDecimal == 0)
                continue;
            // The first qualifying column is kept unless a later one has negatives and it has
            // none. With an all-positive column 2 and a signed column 3, column 3 wins.
            if (!best || (s.negative > 0 && shapes.at(*best).negative == 0))
                best = c;
        }
        m.amount = best;
    }
    for (int c = 0; c < width && !m.currency; ++c) {
        const ColumnShape &s = shapes.at(c);
        // Every filled cell must be three capitals and all of them the same, such as "EUR" in each
        // row.
        if (!isTaken(m, c) && s.filled > 0 && s.codes == s.filled && s.distinct.size() == 1)
            m.currency = c;
    }
    if (!m.payee && !m.note) {
        // The text that changes most from row to row names who was paid.
        std::optional<int> best;
        for (int c = 0; c < width; ++c) {
            const ColumnShape &s = shapes.at(c);
            if (isTaken(m, c) || !s.holdsText() || s.distinct.size() < 2)
                continue;
            // The largest total text length wins, and ties keep the earlier column.
            if (!best || s.textLength > shapes.at(*best).textLength)
                best = c;
        }
        m.payee = best;
    }
}

DecimalMark markOf(const CsvTable &table, const CsvMapping &m, qsizetype firstRow)
{
    int points = 0;
    int commas = 0;
    for (const CsvMapping::Column column : {&CsvMapping::amount, &CsvMapping::debit, &CsvMapping::credit}) {
        if (!(m.*column))
            continue;
        for (qsizetype r = firstRow; r < table.rows.size(); ++r) {
            const QString value = table.cell(r, *(m.*column)).trimmed();
            // The last point or comma is taken as the candidate decimal mark. "1.234,56" votes
            // comma (two digits after, and both marks present); "12.5" votes point; "1,234" is
            // skipped as ambiguous.
            const qsizetype at = std::max(value.lastIndexOf(u'.'), value.lastIndexOf(u','));
            if (at < 0)
                continue;
            qsizetype digitsAfter = 0;
            while (at + 1 + digitsAfter < value.size() && value.at(at + 1 + digitsAfter).isDigit())
                ++digitsAfter;
            // "1,234" and "1.234" could be either; anything else tells.
            const bool both = value.contains(u'.') && value.contains(u',');
            if (!both && digitsAfter == 3)
                continue;
            (value.at(at) == u',' ? commas : points)++;
        }
    }
    // Every body row is read, not just a sample. A tie, including no evidence at all, gives a
    // point.
    return commas > points ? DecimalMark::comma : DecimalMark::point;
}

} // namespace

std::optional<CsvMapping> CsvMapping::fromText(QStringView mapText, int columnCount, QString *error)
{
    CsvMapping m;
    QSet<QString> seen;
    // Empty parts are skipped, so "date=1,,amount=3" is accepted. Every failing path writes
    // through `error`, so it must not be null.
    for (const QStringView part : mapText.tokenize(u',', Qt::SkipEmptyParts)) {
        const qsizetype eq = part.indexOf(u'=');
        // Without an '=' the key is empty; no key matches it, so the check below rejects the part.
        const QString key = part.first(std::max<qsizetype>(eq, 0)).trimmed().toString();
        const auto it = std::find_if(keys.cbegin(), keys.cend(), [&](const auto &k) { return key == QLatin1String(k.first); });
        if (eq < 0 || it == keys.cend()) {
            *error = QStringLiteral("--map takes date, amount, debit, credit, payee, note and currency, as key=column; not %1")
                         .arg(part.toString());
            return std::nullopt;
        }
        bool ok = false;
        const int number = part.sliced(eq + 1).trimmed().toInt(&ok);
        // Numbers are 1-based here and stored 0-based below, so "date=1" maps column 0.
        if (!ok || number < 1 || number > columnCount) {
            *error = QStringLiteral("--map: %1 must be a column number from 1 to %2").arg(key).arg(columnCount);
            return std::nullopt;
        }
        // The duplicate check runs after the range check, so "date=9,date=1" with five columns
        // reports the range first.
        if (seen.contains(key)) {
            *error = QStringLiteral("--map names %1 twice").arg(key);
            return std::nullopt;
        }
        seen.insert(key);
        m.*(it->second) = number - 1;
    }
    if (!m.isUsable()) {
        *error = QStringLiteral("--map needs date and amount (or debit and credit) columns");
        return std::nullopt;
    }
    if (m.amount && (m.debit || m.credit)) {
        *error = QStringLiteral("--map takes an amount column or debit and credit columns, not both");
        return std::nullopt;
    }
    return m;
}

QString CsvMapping::toText() const
{
    QStringList parts;
    for (const auto &[key, column] : keys) {
        // Written in `keys` order and 1-based: date 0 and amount 2 give "date=1,amount=3".
        if (this->*column)
            parts.append(QStringLiteral("%1=%2").arg(QLatin1String(key)).arg(*(this->*column) + 1));
    }
    return parts.join(u',');
}

bool CsvMapping::hasHeader(const CsvTable &table, std::optional<int> dateColumn)
{
    if (table.rows.isEmpty())
        return false;
    const QStringList &first = table.rows.first();
    // With a known date column, only that one cell decides.
    if (dateColumn)
        return !isDate(first.value(*dateColumn).trimmed());
    return std::none_of(first.cbegin(), first.cend(), [](const QString &cell) {
        // Without a date column, any date or number in the first row marks it as data.
        return isDate(cell.trimmed()) || ExactAmount::parse(cell).has_value();
    });
}

CsvMapping CsvMapping::propose(const CsvTable &table)
{
    CsvMapping m;
    if (table.rows.isEmpty())
        return m;
    // The body's values tell which column holds dates, and so whether row 0 is a header.
    const QList<ColumnShape> body = shapesOf(table, 1);
    std::optional<int> dates;
    for (int c = 0; c < int(body.size()) && !dates; ++c) {
        if (body.at(c).holdsDates())
            dates = c;
    }
    const bool header = hasHeader(table, dates);
    if (header)
        mapByHeader(m, table.rows.first(), body);
    // Without a header, the shapes are recomputed from row 0 so the first data row also counts.
    mapByValues(m, header ? body : shapesOf(table, 0));
    m.detectFormats(table);
    return m;
}

void CsvMapping::detectFormats(const CsvTable &table)
{
    // The header is re-judged with the date column finally chosen, which may differ from the one
    // propose used to decide.
    const qsizetype firstRow = hasHeader(table, date) ? 1 : 0;
    if (date) {
        StatementDate::OrderEvidence evidence;
        for (qsizetype r = firstRow; r < table.rows.size(); ++r)
            evidence.add(table.cell(r, *date));
        dateOrder = evidence.order();
    }
    decimalMark = markOf(table, *this, firstRow);
}
