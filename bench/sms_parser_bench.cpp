// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a paste of 10,000 bank messages of mixed banks and formats: debits and credits
// by card, UPI and bank transfer, refunds, balances to skip, one-time codes and
// promotions to leave out, amounts in rupees, dollars, euros, pounds and yen.
#include "bench_main.h"
#include "sms/sms_parser.h"

#include <QRandomGenerator>
#include <QStringList>

#include <benchmark/benchmark.h>

namespace {

// Also the count passed to SetItemsProcessed, so the reported rate is in messages per second.
constexpr int kMessages = 10'000;

QString messages()
{
    // Each message names one of these at random, as its merchant, payee or VPA prefix, filling
    // placeholder %3.
    const QStringList merchants = {
        QStringLiteral("SWIGGY"),         QStringLiteral("Zepto"),       QStringLiteral("AMAZON PAY INDIA"),
        QStringLiteral("Blue Leaf Cafe"), QStringLiteral("UBER INDIA"),  QStringLiteral("Apollo Pharmacy"),
        QStringLiteral("NETFLIX"),        QStringLiteral("IRCTC"),       QStringLiteral("Croma Retail"),
        QStringLiteral("RAVI KUMAR"),     QStringLiteral("BigBasket"),   QStringLiteral("Tata Power"),
    };
    // Placeholders: %1 is the amount with two decimals, %2 a four-digit account or card tail, %3
    // the merchant, %4 a dd-MM-yy date, %5 a twelve-digit reference, %6 a long-form date and %7
    // the amount divided by ten. Templates use them out of order and skip some.
    const QStringList templates = {
        QStringLiteral("Rs.%1 debited from A/c XX%2 to %3 on %4. UPI Ref No %5. Not you? Call 18001234"),
        QStringLiteral("Dear Customer, INR %1 spent on your HDFC Bank Card ending %2 at %3 on %6. Avl Lmt: INR 1,23,456.00"),
        QStringLiteral("Your a/c no. XXXXXXXX%2 is credited by Rs.%1 on %4 by a/c linked to VPA %3@okaxis (UPI Ref no %5)."),
        QStringLiteral("Avl Bal Rs 12,345.67. Rs %1 debited at %3 on %4"),
        QStringLiteral("Refund of Rs %1 from %3 has been credited to your account ending %2 on %6."),
        QStringLiteral("Txn of USD %7 done on card **%2 at %3 on %6. Call us if not done by you."),
        QStringLiteral("Acct XX%2 debited with INR %1 on %4; %3 credited. UPI:%5"),
        QStringLiteral("Sent Rs.%1\nFrom HDFC Bank A/C *%2\nTo %3\nOn %4\nRef %5\nNot You? Call 18002586161"),
        QStringLiteral("INR %1 credited to A/c XX%2 on %4 by NEFT-%3. Avl Bal INR 50,000.00"),
        QStringLiteral("Your OTP for transaction of Rs %1 at %3 is 482913. Valid for 10 minutes."),
        QStringLiteral("EUR %7 charged at %3 with card ending %2 on %6. Info: POS/%5"),
        QStringLiteral("Get 10% cashback up to Rs %1 at %3! Use code SAVE10. T&C apply."),
    };
    // A fixed seed gives the same paste on every run, so timings stay comparable.
    QRandomGenerator rng(20250315);
    QStringList out;
    out.reserve(kMessages);
    for (int i = 0; i < kMessages; ++i) {
        // A day in 2025, offset by 0 to 364 days from the first of January.
        const QDate day = QDate(2025, 1, 1).addDays(rng.bounded(365));
        // The amount runs from 100 to 5,000,099 minor units. For example, 250000 gives "2500.00"
        // for %1 and "250.00" for %7.
        const qint64 minor = 100 + rng.bounded(5'000'000);
        const QString rupees = QStringLiteral("%1.%2").arg(minor / 100).arg(minor % 100, 2, 10, QLatin1Char('0'));
        const QStringList values = {rupees,
                                    QString::number(1000 + rng.bounded(9000)),
                                    merchants.at(rng.bounded(int(merchants.size()))),
                                    day.toString(QStringLiteral("dd-MM-yy")),
                                    QString::number(400000000000LL + rng.bounded(99999999)),
                                    day.toString(QStringLiteral("dd MMM yyyy")),
                                    QString::number(minor / 1000.0, 'f', 2)};
        // By hand: QString::arg would give a template's placeholders the values in turn
        // whatever their numbers.
        QString message = templates.at(rng.bounded(int(templates.size())));
        // Each placeholder is replaced wherever it stands. A template may therefore use a value
        // twice, in any order, or not at all, and the "10%" of the promotion text is left alone.
        for (qsizetype v = values.size(); v >= 1; --v)
            message.replace(QLatin1Char('%') + QString::number(v), values.at(v - 1));
        out.append(message);
    }
    // Messages are separated by an empty line, while the multi-line template keeps its single line
    // breaks inside one message.
    return out.join(QStringLiteral("\n\n"));
}

void BM_ParseAll(benchmark::State &state)
{
    // The paste is built once, outside the timed loop, so only parsing is measured.
    const QString text = messages();
    for (auto _ : state)
        benchmark::DoNotOptimize(SmsParser::parseAll(text));
    // All 10,000 messages count as processed, including the codes, promotions and balance-only
    // lines that the parser is expected to leave out.
    state.SetItemsProcessed(state.iterations() * kMessages);
}

} // namespace

BENCHMARK(BM_ParseAll)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
