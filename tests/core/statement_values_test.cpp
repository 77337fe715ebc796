// SPDX-License-Identifier: GPL-3.0-or-later
// The values statements are made of: exact amounts, dates in their many forms, and the
// text encodings and formats of the files.
#include "statements/exact_amount.h"
#include "statements/statement_date.h"
#include "statements/statement_format.h"
#include "statements/statement_text.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// A style gives the decimal mark (nullopt leaves it open) and whether digit grouping is allowed:
// ungrouped "1,234" reads as 1.234, while kAuto reads the same text as 1234.
const AmountStyle kAuto{};
const AmountStyle kComma{DecimalMark::comma, true};
const AmountStyle kPoint{DecimalMark::point, true};
const AmountStyle kUngrouped{std::nullopt, false};

QByteArray fixture(const char *name)
{
    QFile f(QStringLiteral(KOVANI_TEST_DATA "/statements/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ExactAmount{units, scale} stands for units / 10^scale, e.g. {-1978, 2} is -19.78; "1,23,456.78"
// gives 12345678 at scale 2.
TEST(ExactAmount, ReadsTheFormsBanksWrite)
{
    const struct
    {
        const char *text;
        AmountStyle style;
        std::optional<ExactAmount> expected;
    } cases[] = {
        {"-19,78", kUngrouped, ExactAmount{-1978, 2}},
        {"+150,00", kUngrouped, ExactAmount{15000, 2}},
        {"154.0", kUngrouped, ExactAmount{1540, 1}},
        {"-80", kUngrouped, ExactAmount{-80, 0}},
        {"1,234", kUngrouped, ExactAmount{1234, 3}}, // OFX never groups: a decimal comma
        {"1.500,00", kAuto, ExactAmount{150000, 2}},
        {"-1.001,00", kComma, ExactAmount{-100100, 2}},
        {"11,351.24", kAuto, ExactAmount{1135124, 2}},
        {"1,23,456.78", kAuto, ExactAmount{12345678, 2}},
        {"2,345.00", kAuto, ExactAmount{234500, 2}},
        {"1,234", kAuto, ExactAmount{1234, 0}},
        {"1.234", kComma, ExactAmount{1234, 0}},
        {"1.234", kPoint, ExactAmount{1234, 3}},
        {"12.5", kComma, ExactAmount{125, 1}},
        {"-$7,971.39", kAuto, ExactAmount{-797139, 2}},
        {"$-7.00", kAuto, ExactAmount{-700, 2}},
        {"(12.50)", kAuto, ExactAmount{-1250, 2}},
        {"12,50-", kComma, ExactAmount{-1250, 2}},
        {"\u20AC 1\u00A0234,56", kComma, ExactAmount{123456, 2}},
        {"1'234.50", kAuto, ExactAmount{123450, 2}},
        {"EUR 12.50", kAuto, ExactAmount{1250, 2}},
        {"45.00 DR", kAuto, ExactAmount{-4500, 2}},
        {"45.00 CR", kAuto, ExactAmount{4500, 2}},
        {"\u22123.10", kAuto, ExactAmount{-310, 2}},
        {".50", kAuto, ExactAmount{50, 2}},
        {"-12.345", kAuto, ExactAmount{-12345, 3}},
        {"0,00", kComma, ExactAmount{0, 2}},
        {"", kAuto, std::nullopt},
        {"-", kAuto, std::nullopt},
        {"12.", kAuto, std::nullopt},
        {"12,5x", kComma, std::nullopt},
        {"1.2.3,4,5", kAuto, std::nullopt},
        {"12,34.5", kAuto, std::nullopt},
        {"1.234.567", kUngrouped, std::nullopt},
        {"--5", kAuto, std::nullopt},
        {"(-5)", kAuto, std::nullopt},
        {"1e5", kAuto, std::nullopt},
        {"31.12.2024", kAuto, std::nullopt},
        {"1234567890123456789", kAuto, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ExactAmount::parse(QString::fromUtf8(c.text), c.style), c.expected) << c.text;
}

// toMinor rescales to the currency's decimals: {1540, 1} to 2 digits becomes 15400; going down is
// allowed only when the dropped digits are zero, so {150000, 2} to 0 gives 1500 but {-12345, 3} to
// 2 would lose the 5 and names the given currency instead.
TEST(ExactAmount, BecomesMinorUnitsWithoutRounding)
{
    const struct
    {
        ExactAmount amount;
        int digits;
        qint64 minor;
        const char *problem;
    } cases[] = {
        {{-1978, 2}, 2, -1978, ""},
        {{1540, 1}, 2, 15400, ""},
        {{-80, 0}, 2, -8000, ""},
        {{150000, 2}, 0, 1500, ""}, // 1,500.00 yen: the zero decimals lose nothing
        {{-12345, 3}, 2, 0, "More decimals than USD has"},
        {{125, 1}, 0, 0, "More decimals than USD has"},
        {{0, 2}, 2, 0, "Zero amount"},
        {{999'999'999'999'00, 2}, 2, 999'999'999'999'00, ""},
        {{999'999'999'999'01, 2}, 2, 0, "Amount too large"},
        {{1'000'000'000'000, 0}, 2, 0, "Amount too large"},
        {{999'999'999'999'999'999, 0}, 2, 0, "Amount too large"},
    };
    for (const auto &c : cases) {
        const MinorAmount got = c.amount.toMinor(c.digits, QStringLiteral("USD"));
        EXPECT_EQ(got.problem, QString::fromUtf8(c.problem)) << c.amount.toString().toStdString();
        if (got.problem.isEmpty()) {
            EXPECT_EQ(got.minor, c.minor) << c.amount.toString().toStdString();
        }
    }
    // plus brings both to the larger scale: -10.00 + -23.456 = -33.456 at scale 3.
    EXPECT_EQ((ExactAmount{-1000, 2}.plus({-23456, 3})), (ExactAmount{-33456, 3}));
    // toString writes the leading zero and the sign, padding -5 at scale 3 to "-0.005".
    EXPECT_EQ((ExactAmount{-5, 3}).toString(), QStringLiteral("-0.005"));
}

// The order decides only ambiguous numeric dates ("03.04.18" gives 3 April or 4 March); year-first
// and month-name forms read the same either way. Two-digit years 00-49 fall in the 2000s and 50-99
// in the 1900s.
TEST(StatementDate, ReadsTheFormsInTheWild)
{
    const DateOrder dmy = DateOrder::dayFirst;
    const DateOrder mdy = DateOrder::monthFirst;
    const struct
    {
        const char *text;
        DateOrder order;
        QDate expected;
    } cases[] = {
        {"12/31'24", mdy, QDate(2024, 12, 31)},
        {"1/ 1' 0", mdy, QDate(2000, 1, 1)},
        {"8/ 1/97", mdy, QDate(1997, 8, 1)},
        {"12/31/2024", mdy, QDate(2024, 12, 31)},
        {"31.12.2024", dmy, QDate(2024, 12, 31)},
        {"03.04.18", dmy, QDate(2018, 4, 3)},
        {"03.04.18", mdy, QDate(2018, 3, 4)},
        {"01/02/49", dmy, QDate(2049, 2, 1)},
        {"01/02/50", dmy, QDate(1950, 2, 1)},
        {"2012/3/22", mdy, QDate(2012, 3, 22)},
        {"2025.12.04", dmy, QDate(2025, 12, 4)},
        {"2021-09-06 6:11:59", dmy, QDate(2021, 9, 6)},
        {"2024-02-29T23:59:00", mdy, QDate(2024, 2, 29)},
        {"20240131", mdy, QDate(2024, 1, 31)},
        {"28.06.2013 00:00:30:989", dmy, QDate(2013, 6, 28)},
        {"06 Apr 2017", mdy, QDate(2017, 4, 6)},
        {"6-Apr-17", mdy, QDate(2017, 4, 6)},
        {"Dec 31, 2024", dmy, QDate(2024, 12, 31)},
        {"3 d\u00E9c. 2024", dmy, QDate(2024, 12, 3)},
        {"1. M\u00E4rz 2024", dmy, QDate(2024, 3, 1)},
        {"31/02/2024", dmy, QDate()},
        {"13/13/2024", dmy, QDate()},
        {"2024-31-12", dmy, QDate()},
        {"Total", dmy, QDate()},
        {"Marketplace 12 2024", dmy, QDate()},
        {"12/31", mdy, QDate()},
        {"", mdy, QDate()},
        {"12/31/2024x", mdy, QDate()},
    };
    for (const auto &c : cases) {
        const auto got = StatementDate::parse(QString::fromUtf8(c.text), c.order);
        // value_or turns a failed parse into an invalid QDate so it compares equal to the QDate()
        // cases.
        EXPECT_EQ(got.value_or(QDate()), c.expected) << c.text;
    }
}

// Each date added is evidence; 29/12/2010 fits only day first and 12/29/10 only month first, while
// files with nothing decisive fall back by separator, slashes and ISO giving month first.
TEST(StatementDate, LearnsTheOrderOfAFile)
{
    const struct
    {
        QStringList dates;
        DateOrder expected;
    } cases[] = {
        {{"01/01/2010", "01/06/2010", "29/12/2010"}, DateOrder::dayFirst},
        {{"01/01/10", "06/01/10", "12/29/10"}, DateOrder::monthFirst},
        {{"01/02/2024", "03/04/2024"}, DateOrder::monthFirst},
        {{"01.02.2024", "03.04.2024"}, DateOrder::dayFirst}, // dots are never month first
        {{"2024-01-02", "2024-01-30"}, DateOrder::monthFirst},
        {{"13/01/2024", "01/13/2024"}, DateOrder::dayFirst}, // a file that contradicts itself reads day first
    };
    for (const auto &c : cases) {
        StatementDate::OrderEvidence evidence;
        for (const QString &d : c.dates)
            evidence.add(d);
        EXPECT_EQ(evidence.order(), c.expected) << c.dates.join(u' ').toStdString();
    }
}

TEST(StatementText, DecodesTheEncodingsBanksUse)
{
    // The byte order mark is dropped from the decoded text.
    const QString hungarian = StatementText::decode(fixture("wild/actual-utf-8-bom.csv")).text;
    EXPECT_TRUE(hungarian.startsWith(QStringLiteral("\"Felhaszn\u00E1l\u00F3n\u00E9v\""))) << "the mark is dropped";
    // UTF-16LE decodes to the same text with its mark, and also with the first two bytes stripped.
    EXPECT_EQ(StatementText::decode(fixture("wild/actual-utf-16le.csv")).text, hungarian);
    QByteArray unmarked = fixture("wild/actual-utf-16le.csv").mid(2);
    EXPECT_EQ(StatementText::decode(unmarked).text, hungarian);
    EXPECT_TRUE(StatementText::decode(fixture("windows1252.csv")).text.contains(QStringLiteral("Caf\u00E9 de la Gare \u2014 d\u00E9jeuner")));
    EXPECT_TRUE(StatementText::decode(fixture("wild/austrian-ing-diba.csv")).text.contains(QStringLiteral("W\u00E4hrung")));

    // No bytes and only whitespace or line ends give the same empty-file error.
    EXPECT_EQ(StatementText::decode({}).error, QStringLiteral("The file is empty."));
    EXPECT_EQ(StatementText::decode("\r\n  \n").error, QStringLiteral("The file is empty."));
    EXPECT_TRUE(StatementText::decode(fixture("wild/ofxstatement-dutch-blank-pdf.csv")).error.contains(u"binary data"));
    // A raw eight-byte header with control bytes is refused as binary data instead of being
    // decoded as text.
    EXPECT_TRUE(StatementText::decode(QByteArray("PK\x03\x04\x14\x00\x06\x00", 8)).error.contains(u"binary data"));
}

// The format is told from the decoded text alone: .xml, .sgml and .qfx files read as OFX, while a
// .ofx and a .txt that hold no statement fall back to CSV.
TEST(StatementFormat, IsToldFromTheContent)
{
    const struct
    {
        const char *file;
        StatementFormat expected;
    } cases[] = {
        {"wild/libofx-example-listing1.xml", StatementFormat::ofx},
        {"wild/libofx-ofx160_stmtrs_example.sgml", StatementFormat::ofx},
        {"wild/reds-360Checking.qfx", StatementFormat::ofx},
        {"wild/ofxparse-v102-empty-tags.ofx", StatementFormat::ofx},
        {"wild/stan-postbank.qif", StatementFormat::qif},
        {"wild/gnucash-abc-all.qif", StatementFormat::qif},
        {"wild/jemmyw-not_a_QIF_file.txt", StatementFormat::csv},
        {"wild/libofx-use-after-free.ofx", StatementFormat::csv},
        {"bank_debit_credit.csv", StatementFormat::csv},
    };
    for (const auto &c : cases)
        EXPECT_EQ(StatementFormats::recognise(StatementText::decode(fixture(c.file)).text), c.expected) << c.file;
}

} // namespace
