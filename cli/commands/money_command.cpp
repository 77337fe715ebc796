// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/money_command.h"

#include "money/currencies.h"
#include "money/money.h"

#include <QList>
#include <QStringView>

#include <limits>
#include <optional>

namespace {

// Printed after the error reason when a single call fails on its arguments; batch mode reports
// only the reason, on standard output.
const QLatin1String kUsage(
    "usage: kovani-cli money format MINOR CODE [--sign] | compact MINOR CODE | plain MINOR CODE"
    " | parse TEXT CODE | expr TEXT CODE | is-expr TEXT"
    " | --batch (one call per stdin line, its words separated by TABs)");

// Thrown for arguments that do not form a call; the reason goes to the user as is.
struct UsageError
{
    // The text printed after "error: ", so it must read as a complete message on its own.
    QString reason;
};

// Only the count is checked here; `syntax` only feeds the message, e.g. "compact 100" gives
// "compact expects MINOR CODE".
void expectOperands(QStringView name, const QList<QStringView> &operands, qsizetype count,
                    QLatin1String syntax)
{
    if (operands.size() != count)
        throw UsageError{QStringLiteral("%1 expects %2").arg(name, syntax)};
}

// Decimal integer with an optional leading "-", nothing else (no blanks, no "+", no grouping).
[[nodiscard]] std::optional<qint64> parseInteger(QStringView text)
{
    // A lone "-" leaves `digits` empty and is rejected by the check below, as is an empty `text`.
    const bool negative = text.startsWith(u'-');
    const QStringView digits = negative ? text.mid(1) : text;
    // Every value that fits in qint64 has at most 19 digits, so longer input is rejected here. The
    // largest 19-digit number, 9999999999999999999, is below 2^64, which keeps the unsigned
    // accumulation below from wrapping.
    if (digits.isEmpty() || digits.size() > 19)
        return std::nullopt;
    quint64 value = 0; // 19 digits cannot overflow 64 unsigned bits
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    // The negative side reaches one further: "-9223372036854775808" passes, while
    // "9223372036854775808" exceeds the limit and yields nullopt.
    const quint64 limit = quint64(std::numeric_limits<qint64>::max()) + (negative ? 1 : 0);
    if (value > limit)
        return std::nullopt;
    // The negation is done in unsigned arithmetic, so the minimum value never goes through a
    // signed negation. Converting the wrapped result back to qint64 is modular in C++20, so 2^63
    // becomes the qint64 minimum.
    return negative ? static_cast<qint64>(quint64(0) - value) : static_cast<qint64>(value);
}

// Turns a MINOR operand into its value, or throws a UsageError that quotes the offending text.
[[nodiscard]] qint64 minorArgument(QStringView text)
{
    if (const auto minor = parseInteger(text))
        return *minor;
    throw UsageError{QStringLiteral("MINOR is not a 64-bit integer: \"%1\"").arg(text)};
}

// A failed parse is printed as the word "none", so every call still has exactly one output line.
[[nodiscard]] QString optionalText(std::optional<qint64> value)
{
    return value ? QString::number(*value) : QStringLiteral("none");
}

// Carries out one call and returns its output line. Throws UsageError for malformed
// arguments and UnsupportedCurrency for a code outside the catalogue.
[[nodiscard]] QString runCall(const QList<QStringView> &words)
{
    // words[0] is the subcommand and the rest are its operands, both when they come from the
    // arguments and when they come from a TAB-split batch line.
    if (words.isEmpty())
        throw UsageError{QStringLiteral("missing subcommand")};
    const QStringView name = words.front();
    const QList<QStringView> operands = words.mid(1);

    if (name == u"format") {
        // `sign` is set only when there are exactly three operands and the third is "--sign". With
        // any other third word, expectOperands requires two operands and throws, e.g. for "format
        // 100 EUR x".
        const bool sign = operands.size() == 3 && operands[2] == u"--sign";
        expectOperands(name, operands, sign ? 3 : 2, QLatin1String("MINOR CODE [--sign]"));
        return Money::format(minorArgument(operands[0]), operands[1], sign);
    }
    if (name == u"compact" || name == u"plain") {
        expectOperands(name, operands, 2, QLatin1String("MINOR CODE"));
        const qint64 minor = minorArgument(operands[0]);
        return name == u"compact" ? Money::compact(minor, operands[1])
                                  : Money::formatPlain(minor, operands[1]);
    }
    if (name == u"parse" || name == u"expr") {
        expectOperands(name, operands, 2, QLatin1String("TEXT CODE"));
        // "parse" reads a plain amount and "expr" reads an expression. Both print the minor-unit
        // integer, or "none" when the text is rejected.
        return optionalText(name == u"parse" ? Money::parseMinor(operands[0], operands[1])
                                             : Money::parseExpressionMinor(operands[0], operands[1]));
    }
    if (name == u"is-expr") {
        expectOperands(name, operands, 1, QLatin1String("TEXT"));
        // The only call without a currency code; it prints the literal words true or false.
        return Money::isExpression(operands[0]) ? QStringLiteral("true") : QStringLiteral("false");
    }
    throw UsageError{QStringLiteral("unknown subcommand \"%1\"").arg(name)};
}

// Every line gets exactly one answer line so that outputs pair up with inputs; a bad line
// is reported in its place and the rest still run.
int runBatch(CliIo &io)
{
    QString line;
    while (io.in.readLineInto(&line)) {
        // An empty line is answered here instead of reaching runCall, so it still gets its own
        // answer line.
        if (line.isEmpty()) {
            io.out << "error: empty line\n";
            continue;
        }
        try {
            // The word views point into `line`, which the next readLineInto overwrites. They are
            // used up before that, because runCall returns an owned QString.
            io.out << runCall(QStringView(line).split(u'\t')) << '\n';
        } catch (const UsageError &error) {
            io.out << "error: " << error.reason << '\n';
        } catch (const UnsupportedCurrency &error) {
            io.out << "error: " << error.what() << '\n';
        }
    }
    io.out.flush();
    // Lines that failed are reported inline, so the batch as a whole still exits with ExitOk.
    return ExitOk;
}

} // namespace

int runMoneyCommand(const QStringList &args, CliIo &io)
{
    // "--batch" is recognised only as the first argument. Anywhere else it reaches runCall as an
    // ordinary word.
    const bool batch = !args.isEmpty() && args.front() == u"--batch";
    if (batch && args.size() == 1)
        return runBatch(io);
    try {
        // Throwing into the shared handler gives this case the same message-plus-usage output as
        // the other argument errors.
        if (batch)
            throw UsageError{QStringLiteral("--batch takes no other arguments")};
        QList<QStringView> words;
        words.reserve(args.size());
        // The views borrow from `args`, which outlives this call.
        for (const QString &arg : args)
            words.append(arg);
        io.out << runCall(words) << '\n';
        io.out.flush();
        return ExitOk;
    } catch (const UsageError &error) {
        // Argument errors get the usage line; an unsupported currency gets only its own message.
        // Both go to standard error and exit with ExitUsage.
        io.err << "error: " << error.reason << '\n' << kUsage << '\n';
    } catch (const UnsupportedCurrency &error) {
        io.err << error.what() << '\n';
    }
    io.err.flush();
    return ExitUsage;
}
