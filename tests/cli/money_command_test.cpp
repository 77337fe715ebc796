// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/money_command.h"

#include <QIODevice>

#include <gtest/gtest.h>

namespace {

// Result of one captured call: the exit code and everything written to stdout and stderr,
// converted to std::string so gtest can print readable diffs on a mismatch.
struct Outcome
{
    int exitCode;
    std::string out;
    std::string err;
};

// Wires three in-memory QTextStreams into CliIo and runs the command once. The input defaults to
// empty, so a non-batch call sees an empty stdin.
Outcome runMoney(const QStringList &args, const QString &input = {})
{
    QString outText;
    QString errText;
    QString inText = input;
    QTextStream out(&outText);
    QTextStream err(&errText);
    QTextStream in(&inText, QIODevice::ReadOnly);
    CliIo io{out, err, in};
    const int exitCode = runMoneyCommand(args, io);
    // QTextStream buffers its writes, so both output streams must be flushed before the backing
    // QStrings are read, or trailing output would be lost.
    out.flush();
    err.flush();
    return {exitCode, outText.toStdString(), errText.toStdString()};
}

// Used as the failure message, so a failing table row names the arguments that produced it.
std::string joined(const QStringList &args)
{
    return args.join(u' ').toStdString();
}

// The exact usage text that must follow every argument error. stderr is compared whole, so the
// trailing newline matters too.
const std::string kUsageLine =
    "usage: kovani-cli money format MINOR CODE [--sign] | compact MINOR CODE | plain MINOR CODE"
    " | parse TEXT CODE | expr TEXT CODE | is-expr TEXT"
    " | --batch (one call per stdin line, its words separated by TABs)\n";

} // namespace

// Each row must exit ExitOk, print exactly the expected text plus one newline, and leave stderr
// empty. 12345678 minor INR groups as 1,23,456.78 and --sign gives a minus sign or a plus. The
// qint64 minimum formats in full, while compact rounds 9995000 up to $100K and uses an ASCII
// hyphen. For expr, 2X3+1 is 7, printed as 700 minor units, and division by zero gives none. A
// lone negative number is not an expression.
TEST(MoneyCommand, EachSubcommandPrintsOneLine)
{
    const struct
    {
        QStringList args;
        const char *expected;
    } cases[] = {
        {{"format", "12345678", "INR"}, "₹1,23,456.78"},
        {{"format", "-150", "USD", "--sign"}, "−$1.50"},
        {{"format", "99", "EUR", "--sign"}, "+€0.99"},
        {{"format", "-9223372036854775808", "USD"}, "−$92,233,720,368,547,758.08"},
        {{"compact", "9995000", "USD"}, "$100K"},
        {{"compact", "-150000", "INR"}, "-₹1.5K"},
        {{"plain", "123450", "INR"}, "1234.50"},
        {{"parse", "1,23,456.78", "INR"}, "12345678"},
        {{"parse", "12.345", "INR"}, "none"},
        {{"expr", "2X3+1", "INR"}, "700"},
        {{"expr", "10 / 0", "INR"}, "none"},
        {{"is-expr", "2-3"}, "true"},
        {{"is-expr", "-3"}, "false"},
    };
    for (const auto &c : cases) {
        const Outcome outcome = runMoney(c.args);
        EXPECT_EQ(outcome.exitCode, ExitOk) << joined(c.args);
        EXPECT_EQ(outcome.out, std::string(c.expected) + "\n") << joined(c.args);
        EXPECT_EQ(outcome.err, "") << joined(c.args);
    }
}

// Unknown or wrong-case codes ("inr") exit ExitUsage with a bare message: no "error: " prefix and
// no usage line. The currency error wins even when the text is also unparseable.
TEST(MoneyCommand, UnknownCurrencyIsReportedOnStderr)
{
    for (const QStringList &args : {QStringList{"format", "100", "XYZ"},
                                    QStringList{"compact", "100", "inr"},
                                    QStringList{"parse", "not a number", "XYZ"}}) {
        const Outcome outcome = runMoney(args);
        EXPECT_EQ(outcome.exitCode, ExitUsage) << joined(args);
        EXPECT_EQ(outcome.out, "") << joined(args);
        EXPECT_EQ(outcome.err, "Unsupported currency\n") << joined(args);
    }
}

// Every row must print "error: ", the reason, a newline and then the usage line. MINOR must be a
// bare signed decimal, so a leading space, a plus, a lone minus, a decimal point and one past the
// qint64 maximum are all refused.
TEST(MoneyCommand, BadArgumentsGiveTheReasonAndTheUsage)
{
    const struct
    {
        QStringList args;
        const char *reason;
    } cases[] = {
        {{}, "missing subcommand"},
        {{"frobnicate", "1", "INR"}, "unknown subcommand \"frobnicate\""},
        {{"format", "100"}, "format expects MINOR CODE [--sign]"},
        {{"format", "100", "INR", "--sgn"}, "format expects MINOR CODE [--sign]"},
        {{"compact", "100", "INR", "extra"}, "compact expects MINOR CODE"},
        {{"parse", "100"}, "parse expects TEXT CODE"},
        {{"is-expr"}, "is-expr expects TEXT"},
        {{"format", "12.5", "INR"}, "MINOR is not a 64-bit integer: \"12.5\""},
        {{"plain", " 12", "INR"}, "MINOR is not a 64-bit integer: \" 12\""},
        {{"plain", "+12", "INR"}, "MINOR is not a 64-bit integer: \"+12\""},
        {{"plain", "-", "INR"}, "MINOR is not a 64-bit integer: \"-\""},
        {{"format", "9223372036854775808", "INR"},
         "MINOR is not a 64-bit integer: \"9223372036854775808\""},
        {{"--batch", "format"}, "--batch takes no other arguments"},
    };
    for (const auto &c : cases) {
        const Outcome outcome = runMoney(c.args);
        EXPECT_EQ(outcome.exitCode, ExitUsage) << joined(c.args);
        EXPECT_EQ(outcome.out, "") << joined(c.args);
        EXPECT_EQ(outcome.err, "error: " + std::string(c.reason) + "\n" + kUsageLine)
            << joined(c.args);
    }
}

// Each stdin line is split on TABs and run as one call, with answers printed to stdout in input
// order. Errors become "error: …" lines on stdout without the usage text, and the run still exits
// ExitOk with stderr empty. A trailing CR is stripped (1,000 USD gives 100000), spaces inside a
// field are kept (120 + 80 gives 20000), and a last line without a newline is still answered.
TEST(MoneyCommand, BatchAnswersEveryLineInOrderAndKeepsGoingAfterErrors)
{
    const QString input = QStringLiteral(
        "format\t12345\tINR\t--sign\n"
        "compact\t150000\tINR\n"
        "\n"
        "format\t1\tXYZ\n"
        "format\tabc\tINR\n"
        "bogus\n"
        "parse\t1,000\tUSD\r\n"
        "expr\t120 + 80\tINR\n"
        "is-expr\n"
        "is-expr\t2x3\n"
        "plain\t5\tJPY"); // the last line has no newline
    const Outcome outcome = runMoney({"--batch"}, input);
    EXPECT_EQ(outcome.exitCode, ExitOk);
    EXPECT_EQ(outcome.err, "");
    EXPECT_EQ(outcome.out,
              "+₹123.45\n"
              "₹1.5K\n"
              "error: empty line\n"
              "error: Unsupported currency\n"
              "error: MINOR is not a 64-bit integer: \"abc\"\n"
              "error: unknown subcommand \"bogus\"\n"
              "100000\n"
              "20000\n"
              "error: is-expr expects TEXT\n"
              "true\n"
              "5\n");
}

// With no input lines there is nothing to answer, and the run still succeeds.
TEST(MoneyCommand, BatchOnEmptyInputPrintsNothing)
{
    const Outcome outcome = runMoney({"--batch"});
    EXPECT_EQ(outcome.exitCode, ExitOk);
    EXPECT_EQ(outcome.out, "");
}
