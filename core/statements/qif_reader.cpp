// SPDX-License-Identifier: GPL-3.0-or-later
#include "statements/qif_reader.h"

#include <QStringList>

namespace {

// QIF amounts may be grouped, and each value settles its own decimal mark.
const AmountStyle kQifAmounts{std::nullopt, true};

struct Split
{
    QString category;
    QString amount;
};

// One record of a transaction section, field by field as written.
struct Record
{
    QString date;
    QString total;
    QString payee;
    QString memo;
    QString category;
    QList<Split> splits;
    bool hasFields = false;

    // A field's letter is the first character of its line. A repeated letter overwrites, except U,
    // and even an unknown letter marks the record as having fields.
    void take(QChar field, const QString &value)
    {
        hasFields = true;
        switch (field.unicode()) {
        case u'D':
            date = value;
            break;
        case u'T':
            total = value;
            break;
        case u'U': // newer Quicken repeats the total here
            if (total.isEmpty())
                total = value;
            break;
        case u'P':
            payee = value;
            break;
        case u'M':
            memo = value;
            break;
        case u'L':
            category = value;
            break;
        case u'S':
            splits.append({value, {}});
            break;
        case u'$':
            // A '$' before any 'S' opens a split with no category.
            if (splits.isEmpty())
                splits.append(Split{});
            splits.last().amount = value;
            break;
        default:
            break;
        }
    }

    [[nodiscard]] bool isOpeningBalance() const
    {
        return payee.trimmed().compare(u"Opening Balance", Qt::CaseInsensitive) == 0;
    }

    // The split lines' categories when the record names none of its own.
    [[nodiscard]] QString splitCategory() const
    {
        // Distinct names are kept in order of first appearance.
        QStringList names;
        for (const Split &s : splits) {
            const QString name = s.category.trimmed();
            if (!name.isEmpty() && !names.contains(name))
                names.append(name);
        }
        return names.join(QStringLiteral(", "));
    }

    // The sum of the split lines, or why there is none.
    [[nodiscard]] std::optional<ExactAmount> splitSum(QString *problem) const
    {
        // Blank split amounts are skipped. With no amounts at all, the sum is none and `problem`
        // is left untouched.
        std::optional<ExactAmount> sum;
        for (const Split &s : splits) {
            if (s.amount.trimmed().isEmpty())
                continue;
            const auto amount = ExactAmount::parse(s.amount, kQifAmounts);
            if (!amount) {
                *problem = QStringLiteral("Amount not understood: ") + StatementRowText::clean(s.amount);
                return std::nullopt;
            }
            sum = sum ? sum->plus(*amount) : amount;
            if (!sum) {
                *problem = QStringLiteral("Amount too large");
                return std::nullopt;
            }
        }
        return sum;
    }

    [[nodiscard]] StatementRow row(DateOrder order) const
    {
        using namespace StatementRowText;
        StatementRow r;
        setDate(r, date, StatementDate::parse(date, order));
        QString splitProblem;
        const auto sum = splitSum(&splitProblem);
        // A written total wins, and a mismatch with the split sum is only recorded as a problem.
        // For example, with total -30.00 and splits -10.00 and -20.50, -30.00 + 30.50 = 0.50 is
        // not zero, so the row is flagged.
        if (!total.trimmed().isEmpty()) {
            setAmount(r, total, kQifAmounts);
            const auto difference = r.amount && sum ? r.amount->plus(sum->negated()) : std::nullopt;
            if (r.amount && sum && (!difference || !difference->isZero()))
                addProblem(r, QStringLiteral("The split lines add up to %1, not to the total %2")
                                  .arg(sum->toString(), r.amount->toString()));
        } else if (sum) {
            r.amount = sum;
        } else {
            // Whatever the splits gave as a problem, even nothing, is recorded, and setAmount
            // still receives the blank or unread total.
            addProblem(r, splitProblem);
            setAmount(r, total, kQifAmounts);
        }
        r.payee = clean(payee);
        r.memo = clean(memo);
        r.category = clean(category.isEmpty() ? splitCategory() : category);
        return r;
    }
};

enum class Section { none, transactions, other };

// Only !Type:Bank, Cash and CCard hold transactions. Any other !Type: sets `isType` but gives
// Section::other, as does every other header.
Section sectionOf(QStringView header, bool *isType)
{
    *isType = header.startsWith(u"!Type:", Qt::CaseInsensitive);
    if (*isType) {
        const QStringView kind = header.sliced(6).trimmed();
        for (const char16_t *read : {u"Bank", u"Cash", u"CCard"}) {
            if (kind.compare(QStringView(read), Qt::CaseInsensitive) == 0)
                return Section::transactions;
        }
    }
    return Section::other;
}

} // namespace

namespace QifReader {

StatementRows read(QStringView text, std::optional<DateOrder> order, DateOrder *usedOrder)
{
    QList<Record> records;
    Section section = Section::none;
    bool sawType = false;
    Record current;
    // The CR is chopped from each line, so CRLF files read like LF files.
    for (QStringView line : text.tokenize(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        if (line.startsWith(u'!')) {
            // Switches such as !Option:AutoSwitch keep the section as it is.
            if (line.startsWith(u"!Option", Qt::CaseInsensitive) || line.startsWith(u"!Clear", Qt::CaseInsensitive))
                continue;
            bool isType = false;
            section = sectionOf(line.trimmed(), &isType);
            sawType = sawType || isType;
            // A header drops any record left unfinished before it.
            current = {};
            continue;
        }
        if (line.startsWith(u'^')) {
            // A '^' ends a record, which is kept only in a transaction section, with fields, and
            // when its payee is not "Opening Balance".
            if (section == Section::transactions && current.hasFields && !current.isOpeningBalance())
                records.append(current);
            current = {};
            continue;
        }
        // Lines outside transaction sections are ignored. Blank lines were skipped above, so
        // front() has a character.
        if (section == Section::transactions)
            current.take(line.front(), line.sliced(1).toString());
    }
    // The last record may lack its closing "^".
    if (section == Section::transactions && current.hasFields && !current.isOpeningBalance())
        records.append(current);
    // A file without any !Type: line is refused, whatever else it holds.
    if (!sawType)
        return {{}, QStringLiteral("This QIF file has no account section (a !Type: line).")};

    // Without a given order, it is inferred from the dates of all kept records, and `usedOrder`
    // reports which order was applied.
    if (!order) {
        StatementDate::OrderEvidence evidence;
        for (const Record &r : std::as_const(records))
            evidence.add(r.date);
        order = evidence.order();
    }
    if (usedOrder)
        *usedOrder = *order;
    StatementRows out;
    out.rows.reserve(records.size());
    for (const Record &r : std::as_const(records))
        out.rows.append(r.row(*order));
    return out;
}

} // namespace QifReader
