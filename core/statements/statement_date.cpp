// SPDX-License-Identifier: GPL-3.0-or-later
#include "statements/statement_date.h"

#include <QString>

namespace {

// One date cut into its three parts: numbers, or a month name.
struct DateParts
{
    struct Part
    {
        // A Part read from digits keeps its value and how many digits were written, so "2024" and
        // "24" differ; a Part read from letters keeps number at -1 and puts the month in `month`.
        int number = -1; // -1: a word
        int digits = 0;
        int month = 0; // a word naming a month
    };
    Part parts[3];
    // Set when a dot comes after the first part, as in 31.12.2024; OrderEvidence reads it as a
    // sign of day-first dates.
    bool dotted = false;
};

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isSeparator(QChar c)
{
    return c == u'/' || c == u'.' || c == u'-' || c == u'\'' || c == u',' || c.isSpace();
}

// A month named in English, German, French or Spanish, in full or cut short ("Sept",
// "Dez", "févr"): the word, without accents, must begin one of the names.
int monthOfWord(QStringView word)
{
    // Decomposing first turns "é" into "e" plus a combining accent, which the loop below drops, so
    // "févr" becomes "fevr" and can match "fevrier".
    const QString w = word.toString().normalized(QString::NormalizationForm_D).toLower();
    QString plain;
    for (const QChar c : w) {
        if (c.category() != QChar::Mark_NonSpacing)
            plain.append(c);
    }
    // One or two letters are refused, since so short a word could begin several names.
    if (plain.size() < 3)
        return 0;
    static const char16_t *const kNames[12][4] = {
        {u"january", u"januar", u"janvier", u"enero"},       {u"february", u"februar", u"fevrier", u"febrero"},
        {u"march", u"marz", u"mars", u"marzo"},              {u"april", u"avril", u"abril", u"april"},
        {u"may", u"mai", u"mayo", u"mai"},                   {u"june", u"juni", u"juin", u"junio"},
        {u"july", u"juli", u"juillet", u"julio"},            {u"august", u"aout", u"agosto", u"august"},
        {u"september", u"septembre", u"septiembre", u"setiembre"}, {u"october", u"oktober", u"octobre", u"octubre"},
        {u"november", u"novembre", u"noviembre", u"november"}, {u"december", u"dezember", u"decembre", u"diciembre"},
    };
    // The German short form "Mrz" leaves out the vowel, so it is not the start of any listed name
    // and is matched here.
    if (plain == u"mrz")
        return 3;
    // Months are tried in calendar order and the first name the word begins wins: "sept" starts
    // "september" and gives 9, "dez" starts "dezember" and gives 12. A word longer than every
    // name, such as "septembers", matches nothing.
    for (int month = 0; month < 12; ++month) {
        for (const char16_t *name : kNames[month]) {
            if (QStringView(name).startsWith(plain))
                return month + 1;
        }
    }
    return 0;
}

std::optional<DateParts> split(QStringView text)
{
    DateParts out;
    const QStringView t = text.trimmed();
    qsizetype i = 0;
    int count = 0;
    // Reads exactly three parts. Any run of separators before each part is skipped, so "8/ 1/97"
    // and "Dec 31, 2024" both split into three.
    while (count < 3) {
        while (i < t.size() && isSeparator(t[i])) {
            // `count > 0` ignores a dot before the first part; only a dot between parts counts.
            out.dotted = out.dotted || (t[i] == u'.' && count > 0);
            ++i;
        }
        // The text ended before three parts were read, as in "12/2024".
        if (i == t.size())
            return std::nullopt;
        const qsizetype start = i;
        DateParts::Part &part = out.parts[count];
        if (isDigit(t[i])) {
            while (i < t.size() && isDigit(t[i]))
                ++i;
            // More than eight digits is no date form, and refusing it keeps `toInt` within int
            // range.
            if (i - start > 8)
                return std::nullopt;
            part.number = t.sliced(start, i - start).toInt();
            part.digits = int(i - start);
            // 20241231: the whole date in one number.
            if (count == 0 && part.digits == 8) {
                const int whole = part.number;
                out.parts[0] = {whole / 10000, 4, 0};
                out.parts[1] = {whole / 100 % 100, 2, 0};
                out.parts[2] = {whole % 100, 2, 0};
                count = 3;
                break;
            }
        } else if (t[i].isLetter()) {
            while (i < t.size() && t[i].isLetter())
                ++i;
            // A word that names no month makes the whole text unreadable.
            part.month = monthOfWord(t.sliced(start, i - start));
            if (part.month == 0)
                return std::nullopt;
        } else {
            return std::nullopt;
        }
        ++count;
    }
    // A time may follow the date after a blank or "T"; nothing else may.
    if (i < t.size() && !t[i].isSpace() && t[i] != u'T')
        return std::nullopt;
    return out;
}

int fullYear(const DateParts::Part &p)
{
    // A four-digit year is used as written. A word, three digits or five to eight digits give -1,
    // which `valid` refuses.
    if (p.digits == 4)
        return p.number;
    if (p.digits > 2 || p.number < 0)
        return -1;
    // Two digits or fewer are mapped around 50: 97 gives 1997, 24 gives 2024 and 5 gives 2005.
    return p.number >= 50 ? 1900 + p.number : 2000 + p.number;
}

std::optional<QDate> valid(int year, int month, int day)
{
    const QDate d(year, month, day);
    // QDate refuses days that do not exist, such as 31 February. `year < 1` also catches the -1
    // from `fullYear`.
    if (year < 1 || !d.isValid())
        return std::nullopt;
    return d;
}

} // namespace

namespace StatementDate {

std::optional<QDate> parse(QStringView text, DateOrder order)
{
    const auto parts = split(text);
    if (!parts)
        return std::nullopt;
    const DateParts::Part &a = parts->parts[0];
    const DateParts::Part &b = parts->parts[1];
    const DateParts::Part &c = parts->parts[2];
    // The month word decides which part is which, so `order` is ignored here.
    if (a.month > 0 && b.number >= 0 && c.number >= 0) // Dec 31, 2024
        return valid(fullYear(c), a.month, b.number);
    if (b.month > 0 && a.number >= 0 && c.number >= 0) // 31 Dec 2024
        return valid(fullYear(c), b.month, a.number);
    // Two words, or a word in third place, fit no form.
    if (a.number < 0 || b.number < 0 || c.number < 0)
        return std::nullopt;
    // A four-digit first part is always the year, whatever `order` says.
    if (a.digits == 4) // 2024-12-31, 2012/3/22, 2025.12.04
        return valid(a.number, b.number, c.number);
    // A three-digit first part, or a second part longer than two digits, fits no form.
    if (a.digits > 2 || b.digits > 2)
        return std::nullopt;
    // Here `order` decides: "03/04/2024" is 3 April under dayFirst and 4 March under monthFirst.
    return order == DateOrder::dayFirst ? valid(fullYear(c), b.number, a.number) : valid(fullYear(c), a.number, b.number);
}

void OrderEvidence::add(QStringView text)
{
    const auto parts = split(text);
    if (!parts)
        return;
    const DateParts::Part &a = parts->parts[0];
    const DateParts::Part &b = parts->parts[1];
    // Dates with a month word, or with the year first (including the eight-digit form, which
    // splits into a four-digit first part), say nothing about order and are skipped.
    if (a.number < 0 || b.number < 0 || a.digits > 2)
        return;
    // The flags only ever turn on, so a single date such as 25/01/2024 among many ambiguous ones
    // settles the file.
    m_firstAbove12 = m_firstAbove12 || a.number > 12;
    m_secondAbove12 = m_secondAbove12 || b.number > 12;
    m_dotted = m_dotted || parts->dotted;
}

DateOrder OrderEvidence::order() const
{
    // A first number above 12 wins even when other dates have a second number above 12.
    if (m_firstAbove12)
        return DateOrder::dayFirst;
    if (m_secondAbove12)
        return DateOrder::monthFirst;
    return m_dotted ? DateOrder::dayFirst : DateOrder::monthFirst;
}

QString orderName(DateOrder order)
{
    return order == DateOrder::dayFirst ? QStringLiteral("dmy") : QStringLiteral("mdy");
}

std::optional<DateOrder> orderFromName(QStringView name)
{
    if (name == u"dmy")
        return DateOrder::dayFirst;
    if (name == u"mdy")
        return DateOrder::monthFirst;
    return std::nullopt;
}

} // namespace StatementDate
