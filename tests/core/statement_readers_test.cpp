// SPDX-License-Identifier: GPL-3.0-or-later
// Reading OFX, QIF and CSV statements into rows, on files written for these tests and
// on real files from other projects' test suites (tests/data/statements/wild).
#include "statements/csv_reader.h"
#include "statements/foreign_category.h"
#include "statements/statement_file.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Any file that cannot be opened comes back as an empty byte array, so a missing fixture reads as
// an empty file and fails an expectation instead of throwing.
QByteArray fixture(const QString &name)
{
    QFile f(QStringLiteral(KOVANI_TEST_DATA "/statements/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The tests build options as {format, date order} (see the QIF and wild-file tests), where nullopt
// leaves that choice to detection; the default options leave both to detection.
StatementFile readFixture(const QString &name, const StatementReadOptions &options = {})
{
    return StatementFile::read(fixture(name), options);
}

// One row as "date|amount|payee|memo|reference|currency|category|problem".
QString describe(const StatementRow &r)
{
    // A date or amount the reader could not understand becomes an empty field, so such a row reads
    // like "2025-02-06||Kino|..." with its reason in the last of the eight '|'-separated fields; a
    // clean row ends in "||".
    return QStringList{r.date ? r.date->toString(Qt::ISODate) : QString(),
                       r.amount ? r.amount->toString() : QString(),
                       r.payee,
                       r.memo,
                       r.reference,
                       r.currency,
                       r.category,
                       r.problem}
        .join(u'|');
}

// Rows are listed in the order the reader returns them, so comparing whole lists checks order,
// count and duplicates together.
QStringList describe(const StatementFile &file)
{
    QStringList out;
    for (const StatementRow &r : file.rows())
        out.append(describe(r));
    return out;
}

// Amounts keep the scale they were written with ("500" stays 500, "-1.005" keeps three decimals,
// "0.00" stays 0.00), and two identical bus fares with different FITIDs both stay as rows.
TEST(OfxReader, TakesWhatEachTransactionSaysExactly)
{
    const StatementFile v1 = readFixture(QStringLiteral("statement_v1.ofx"));
    EXPECT_EQ(v1.format(), StatementFormat::ofx);
    EXPECT_EQ(describe(v1), (QStringList{
                                // The calendar date as written, whatever the time and its offset.
                                "2025-03-03|-42.50|Corner Grocer & Deli|Card 4421|TX-1001|EUR||",
                                "2025-03-04|150.00||Salary March|TX-1002|EUR||",
                                "2025-03-05|-9.99|Streamly|Monthly plan|TX-1003|EUR||",
                                "2025-03-06|-1.005|Odd Amount||TX-1004|EUR||",
                                "2025-03-07|0.00|Nothing||TX-1005|EUR||",
                            }));

    // The second fixture is in USD with no memos, so its memo field is empty in every row.
    const StatementFile v2 = readFixture(QStringLiteral("statement_v2.ofx"));
    EXPECT_EQ(describe(v2), (QStringList{
                                "2025-02-14|-64.20|Rose & Thorn Florist||CC-77|USD||",
                                "2025-02-20|500|Payment - Thank You||CC-78|USD||",
                                "2025-02-21|-3.50|Bus Fare||CC-79|USD||",
                                "2025-02-21|-3.50|Bus Fare||CC-80|USD||",
                            }));
}

// A file that stops in the middle is an error, while a complete statement that simply holds no
// transactions is not.
TEST(OfxReader, RefusesACutOffFileButNotAnEmptyStatement)
{
    EXPECT_TRUE(readFixture(QStringLiteral("wild/derived-truncated-checking.ofx")).error().contains(u"cut off"));
    // Everything from the third transaction's FITID onward is dropped, so the text ends inside a
    // transaction list that is never closed.
    QByteArray half = fixture(QStringLiteral("statement_v2.ofx"));
    half.truncate(half.indexOf("<FITID>CC-79"));
    EXPECT_TRUE(StatementFile::read(half).error().contains(u"cut off"));
    // A well-formed OFX holding only a sign-on section gets a different reason from a cut-off one.
    EXPECT_TRUE(StatementFile::read("<OFX><SIGNONMSGSRSV1></SIGNONMSGSRSV1></OFX>").error().contains(u"no bank or card statement"));

    // No error and zero rows is how an empty statement is told apart from an unreadable one.
    const StatementFile none = readFixture(QStringLiteral("wild/ofxstatement-french-no-transactions.ofx"));
    EXPECT_EQ(none.error(), QString());
    EXPECT_TRUE(none.rows().isEmpty());
}

TEST(OfxReader, TakesATransactionsOwnCurrencyWhenTheStatementNamesNone)
{
    // The AUD in the row comes from the transaction itself, since the statement names no currency.
    const StatementFile f = readFixture(QStringLiteral("wild/ofxparse-v102-empty-tags.ofx"));
    ASSERT_EQ(f.rows().size(), 1);
    EXPECT_EQ(describe(f.rows().first()), QStringLiteral("2018-05-07|12.34||CBA:Transfer||AUD||"));
}

// A split transaction keeps its written total and joins its split categories with ", "; when the
// split lines disagree with the total, the row is still kept but carries the difference as its
// problem ("-25.00, not ... -30.00").
TEST(QifReader, ReadsBankSectionsWithSplitsAndApostropheYears)
{
    const StatementFile f = readFixture(QStringLiteral("splits_apostrophe.qif"));
    EXPECT_EQ(f.error(), QString());
    EXPECT_EQ(describe(f), (QStringList{
                               "2024-12-31|-1234.56|Home Store||||Household|",
                               "2025-01-02|-45.00|Fuel Stop|Diesel|||Auto:Fuel|",
                               "2025-01-03|-20.00|Fresh Market||||Food:Groceries|",
                               "2025-01-04|-30.00|Book Nook||||Books, Gifts|The split lines add up to -25.00, not to the total -30.00",
                               "2025-01-05|0.42||Interest paid|||Interest|",
                           }));
    // A split transaction without a total is the sum of its lines.
    const StatementFile cash = readFixture(QStringLiteral("wild/qifparse-file.qif"));
    // The size check must stop the test before at(2) is reached on a shorter list.
    ASSERT_EQ(cash.rows().size(), 3);
    // The bracketed account name "[My Cc]" is kept as written among the joined categories; the
    // three split amounts add up to -48.00.
    EXPECT_EQ(describe(cash.rows().at(2)), QStringLiteral("2013-10-11|-48.00|||||[My Cc], food:lunch|"));
}

TEST(QifReader, DecidesDayOrMonthFirstPerFile)
{
    // Each case names a file, an optional forced date order, and the dates expected for up to its
    // first three rows; an empty string stands for a row whose date failed.
    const struct
    {
        const char *file;
        std::optional<DateOrder> given;
        QStringList dates;
    } cases[] = {
        {"wild/jemmyw-3_records_ddmmyyyy.qif", std::nullopt, {"2010-01-01", "2010-06-01", "2010-12-29"}},
        {"wild/jemmyw-3_records_mmddyy.qif", std::nullopt, {"2010-01-01", "2010-06-01", "2010-12-29"}},
        {"wild/stan-postbank.qif", std::nullopt, {"2020-01-19", "2020-01-19", "2020-01-21"}},
        {"wild/jemmyw-3_records_mmddyy.qif", DateOrder::dayFirst, {"2010-01-01", "2010-01-06", ""}},
    };
    for (const auto &c : cases) {
        const StatementFile f = readFixture(QString::fromUtf8(c.file), {std::nullopt, c.given});
        QStringList dates;
        // Capping at three keeps at() in range; a file with fewer rows yields a shorter list and
        // fails the comparison.
        for (qsizetype i = 0; i < std::min<qsizetype>(3, f.rows().size()); ++i)
            dates.append(f.rows().at(i).date ? f.rows().at(i).date->toString(Qt::ISODate) : QString());
        EXPECT_EQ(dates, c.dates) << c.file;
    }
}

// match takes a foreign category name and the transaction's type and returns a catalogue id or
// nothing.
TEST(ForeignCategory, MapsNamesOntoTheCatalogue)
{
    const TransactionType out = TransactionType::expense;
    // Subcategories after a colon still find their parent ("Utilities:Water" gives utilities); the
    // same name can match for income and not for expense ("Salary"); and "Auto:Fuel" and the
    // bracketed account "[Checking]" find nothing.
    const struct
    {
        const char *name;
        TransactionType type;
        std::optional<QString> expected;
    } cases[] = {
        {"Groceries", out, QStringLiteral("groceries")},
        {"Food:Groceries", out, QStringLiteral("groceries")},
        {"Utilities:Water", out, QStringLiteral("utilities")},
        {"Dining", out, QStringLiteral("food")},
        {"rent", out, QStringLiteral("housing")},
        {"Salary", TransactionType::income, QStringLiteral("salary")},
        {"Salary", out, std::nullopt},
        {"Auto:Fuel", out, std::nullopt},
        {"[Checking]", out, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ForeignCategory::match(QString::fromUtf8(c.name), c.type), c.expected) << c.name;
}

// Column numbers in the mapping text count from 1, so "date=1" is the first column; debit amounts
// come out negative and credit amounts positive.
TEST(CsvReader, ProposesTheMappingOfABankDownload)
{
    const StatementFile f = readFixture(QStringLiteral("bank_debit_credit.csv"));
    const CsvMapping &m = f.mapping();
    EXPECT_EQ(m.toText(), QStringLiteral("date=1,debit=4,credit=5,payee=2,note=3,currency=6"));
    EXPECT_EQ(m.decimalMark, DecimalMark::comma);
    EXPECT_EQ(m.dateOrder, DateOrder::dayFirst);
    EXPECT_EQ(f.columnNames().at(1), QStringLiteral("Empf\u00E4nger"));
    // The header key is the lowercased header names joined by ';', the file's own separator.
    EXPECT_EQ(f.headerKey(), QStringLiteral("buchungstag;empf\u00E4nger;verwendungszweck;soll;haben;w\u00E4hrung"));
    // A row with a bad amount, or with both debit and credit filled, keeps its date and text with
    // no amount and its reason as the problem; the two identical 2025-02-05 rows are both kept.
    EXPECT_EQ(describe(f), (QStringList{
                               "2025-02-03|-4.20|B\u00E4ckerei Kern|Br\u00F6tchen und Kaffee||EUR||",
                               "2025-02-04|2450.00|Arbeitgeber GmbH|Gehalt Februar||EUR||",
                               "2025-02-04|-1234.56|Stadtwerke|Strom; Abschlag||EUR||",
                               "2025-02-05|-4.20|B\u00E4ckerei Kern|Br\u00F6tchen und Kaffee||EUR||",
                               "2025-02-05|-4.20|B\u00E4ckerei Kern|Br\u00F6tchen und Kaffee||EUR||",
                               "2025-02-06||Kino|Film||EUR||Amount not understood: 12,5x",
                               "2025-02-07||Umbuchung|Sparen||EUR||Both debit and credit hold an amount",
                           }));
}

// Each bank layout is checked for the proposed mapping, decimal mark, date order and first row;
// columns the mapping does not name, such as a separate reference, stay empty.
TEST(CsvReader, ProposesMappingsForTheLayoutsBanksUse)
{
    const struct
    {
        const char *file;
        const char *mapText;
        DecimalMark mark;
        DateOrder order;
        const char *firstRow;
    } cases[] = {
        {"windows1252.csv", "date=1,amount=3,payee=2", DecimalMark::comma, DateOrder::monthFirst,
         "2025-01-05|-18.50|Caf\u00E9 de la Gare \u2014 d\u00E9jeuner|||||"},
        {"wild/lloyds-sample-statement.csv", "date=1,debit=6,credit=7,payee=5", DecimalMark::point, DateOrder::dayFirst,
         "2024-01-15|-8.99|ACME STORE CD 1417 14JAN24|||||"},
        {"wild/reds-dcu-checking.csv", "date=1,amount=4,payee=3,note=6", DecimalMark::point, DateOrder::monthFirst,
         "2021-12-31|-7971.39|TRANSFER TO MBR ***0123 ACCT 4 MOBILE BANKING TRANSFER:123456789012345678 - SWEEP ACCOUNT|||||"},
        {"wild/revolut-2021-october.csv", "date=3,amount=6,payee=5,currency=8", DecimalMark::point, DateOrder::monthFirst,
         "2021-09-05|-250|transfer|||EUR||"},
        {"wild/austrian-ing-diba.csv", "date=3,debit=5,credit=6,note=2,currency=4", DecimalMark::comma, DateOrder::dayFirst,
         "2013-12-31|12.23||Habenzinsen||EUR||"},
        {"wild/austrian-raiffeisen.csv", "date=1,amount=4,payee=2,currency=5", DecimalMark::comma, DateOrder::dayFirst,
         "2013-06-28|0.58|0,125 % p.a. Habenzinsen ab 01.04.13|||EUR||"},
        {"wild/austrian-easybank-giro.csv", "date=3,amount=5,payee=2,currency=6", DecimalMark::comma, DateOrder::dayFirst,
         "2014-01-01|-0.42|Einbehaltene KESt BG/000000001|||EUR||"},
        {"wild/sparkasse-freiburg-simple2.csv", "date=2,amount=15,payee=12,note=5,currency=16", DecimalMark::comma,
         DateOrder::dayFirst,
         "2018-04-03|-22.59|1u1 Telecom GmbH Elgendorfer Str. 57|KD-Nr. 1234123413244/ RG-Nr. 1234123412341||EUR||"},
        {"wild/hledger-sample.fr.cp1252.csv", "date=1,amount=3,payee=2", DecimalMark::point, DateOrder::monthFirst,
         "2012-03-22|50.00|D\u00C9P\u00D4T|||||"},
    };
    for (const auto &c : cases) {
        const StatementFile f = readFixture(QString::fromUtf8(c.file));
        EXPECT_EQ(f.mapping().toText(), QString::fromUtf8(c.mapText)) << c.file;
        EXPECT_EQ(f.mapping().decimalMark, c.mark) << c.file;
        EXPECT_EQ(f.mapping().dateOrder, c.order) << c.file;
        // Stopping here keeps first() from being called on an empty list.
        ASSERT_FALSE(f.rows().isEmpty()) << c.file;
        EXPECT_EQ(describe(f.rows().first()), QString::fromUtf8(c.firstRow)) << c.file;
    }
}

TEST(CsvReader, TakesTheMappingAPersonGives)
{
    StatementFile f = readFixture(QStringLiteral("wild/lloyds-sample-statement.csv"));
    QString error;
    // The text may hold spaces around an entry (" debit=6 "); the table's column count bounds the
    // numbers accepted.
    auto m = CsvMapping::fromText(u"date=1, debit=6 ,credit=7,payee=2,note=5", f.table().columnCount(), &error);
    ASSERT_TRUE(m) << error.toStdString();
    // detectFormats fills in the decimal mark and date order from the table before the mapping is
    // applied, since fromText only reads the column numbers.
    m->detectFormats(f.table());
    f.setMapping(*m);
    // With payee now column 2 and note column 5, row 3 shows the new layout; its amount 2000 comes
    // from the credit column.
    EXPECT_EQ(describe(f.rows().at(3)), QStringLiteral("2023-12-01|2000|FPI|HHHHH LTD RP555000111222333 207348 10 01DEC23 16:05||||"));
    // Changing the date order re-reads the rows: "15/01/2024" read month first has no month 15, so
    // the first row's date fails and its problem says why.
    f.setDateOrder(DateOrder::monthFirst);
    EXPECT_EQ(f.rows().first().problem, QStringLiteral("Date not understood: 15/01/2024"));

    // Each text is refused against a nine-column table, with the error holding the quoted words: 0
    // and 10 are outside 1 to 9, amount and debit cannot both be given, and unknown keys or a ':'
    // separator are named back as written.
    const struct
    {
        const char *mapText;
        const char *error;
    } refused[] = {
        {"date=1", "--map needs date and amount"},
        {"amount=3", "--map needs date and amount"},
        {"date=1,amount=3,debit=4", "not both"},
        {"date=1,amount=3,date=2", "names date twice"},
        {"date=0,amount=3", "from 1 to 9"},
        {"date=1,amount=10", "from 1 to 9"},
        {"date=1,total=3", "not total=3"},
        {"date:1,amount=3", "not date:1"},
    };
    for (const auto &c : refused) {
        EXPECT_FALSE(CsvMapping::fromText(QString::fromUtf8(c.mapText), 9, &error)) << c.mapText;
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.error))) << error.toStdString();
    }
}

// Every statement in the collection from the wild reads without a crash and comes out
// as it should: rows where there are transactions, a clear reason where the file
// cannot be read.
TEST(StatementFile, ReadsEveryFileFromTheWild)
{
    // An empty error means the file must read with no error at all; otherwise the error must
    // contain that text.
    const struct
    {
        const char *file;
        int rows;
        const char *error;
    } expected[] = {
        {"actual-data-3dp.qif", 1, ""},
        {"actual-data-comma-decimal.ofx", 2, ""},
        {"actual-utf-16le.csv", 2, ""},
        {"actual-utf-8-bom.csv", 2, ""},
        {"austrian-easybank-giro.csv", 10, ""},
        {"austrian-ing-diba.csv", 6, ""},
        {"austrian-raiffeisen.csv", 7, ""},
        {"derived-truncated-checking.ofx", 0, "cut off"},
        {"gnucash-Money95bank_fr.qif", 142, ""},
        {"gnucash-abc-all.qif", 10, ""},
        {"gnucash-cbb-export.qif", 9, ""},
        {"hledger-sample.fr.cp1252.csv", 3, ""},
        {"jemmyw-3_records_ddmmyyyy.qif", 3, ""},
        {"jemmyw-3_records_mmddyy.qif", 3, ""},
        {"jemmyw-not_a_QIF_file.txt", 0, ""},
        {"libofx-example-listing1.xml", 2, ""},
        {"libofx-ofx-2.1.1-sect-16.5.3.2.ofx", 3, ""},
        {"libofx-ofx160_stmtrs_example.sgml", 2, ""},
        {"libofx-use-after-free.ofx", 0, ""},
        {"lloyds-sample-statement.csv", 12, ""},
        {"ofxparse-anzcc.ofx", 1, ""},
        {"ofxparse-bank_medium.ofx", 3, ""},
        {"ofxparse-checking.ofx", 3, ""},
        {"ofxparse-v102-empty-tags.ofx", 1, ""},
        {"ofxstatement-dutch-blank-pdf.csv", 0, "binary data"},
        {"ofxstatement-dutch-empty.csv", 0, "The file is empty."},
        {"ofxstatement-french-BPACA_OP_20220717.ofx", 63, ""},
        {"ofxstatement-french-no-transactions.ofx", 0, ""},
        {"qifparse-file.qif", 3, ""},
        {"reds-360Checking.qfx", 4, ""},
        {"reds-dcu-checking.csv", 10, ""},
        {"revolut-2021-october.csv", 7, ""},
        {"sparkasse-freiburg-simple2.csv", 18, ""},
        {"stan-postbank.ofx", 11, ""},
        {"stan-postbank.qif", 11, ""},
    };
    const QDir wild(QStringLiteral(KOVANI_TEST_DATA "/statements/wild"));
    QStringList seen;
    for (const auto &c : expected) {
        const QString name = QString::fromUtf8(c.file);
        seen.append(name);
        const StatementFile f = readFixture(QStringLiteral("wild/") + name);
        EXPECT_EQ(f.rows().size(), c.rows) << c.file;
        // The empty-or-contains choice keeps an unexpected error on a good file from passing
        // silently.
        EXPECT_TRUE(QString::fromUtf8(c.error).isEmpty() ? f.error().isEmpty() : f.error().contains(QString::fromUtf8(c.error)))
            << c.file << ": " << f.error().toStdString();
        // Whatever the content, each of the other readers gets through it too.
        for (const StatementFormat format : {StatementFormat::csv, StatementFormat::ofx, StatementFormat::qif})
            (void)readFixture(QStringLiteral("wild/") + name, {format, std::nullopt});
    }
    // A file added to the collection gets a line above.
    const QStringList files = wild.entryList({QStringLiteral("*.*")}, QDir::Files);
    // The "*.*" filter lists only names with a dot; every such file except SOURCES.md must appear
    // in the table above, so its row count and error are pinned.
    for (const QString &file : files) {
        if (file != QLatin1String("SOURCES.md")) {
            EXPECT_TRUE(seen.contains(file)) << file.toStdString();
        }
    }
}

} // namespace
