// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/record_checks.h"

#include "money/currencies.h"

namespace RecordChecks {

namespace {

// Names the field in the message, so that a bad id and a bad walletId can be told apart.
std::optional<QString> idProblem(QStringView id, const char *field)
{
    if (isSafeId(id))
        return std::nullopt;
    return QStringLiteral("\"%1\" must be 1 to 64 letters, digits, \"-\" or \"_\"").arg(QLatin1String(field));
}

std::optional<QString> currencyProblem(const QString &code)
{
    if (Currencies::isSupported(code))
        return std::nullopt;
    return QStringLiteral("\"currency\" %1 is not supported").arg(code);
}

} // namespace

// Only ASCII letters, digits, "-" and "_" pass, compared as UTF-16 code units, so any accented or
// other non-ASCII character fails. An empty id or one of 65 units is refused, while 64 units pass.
bool isSafeId(QStringView id)
{
    if (id.isEmpty() || id.size() > 64)
        return false;
    for (const QChar c : id) {
        const char16_t u = c.unicode();
        const bool ok = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9')
                        || u == u'-' || u == u'_';
        if (!ok)
            return false;
    }
    return true;
}

// Checks run in order and stop at the first problem; the currency comes last, so its result is the
// answer when everything else passes. An amount of 0 is refused, since the direction is held by
// type.
std::optional<QString> problemWith(const Transaction &t)
{
    if (auto p = idProblem(t.id, "id"))
        return p;
    if (auto p = idProblem(t.walletId, "walletId"))
        return p;
    if (t.amountMinor <= 0)
        return QStringLiteral("\"amountMinor\" must be above 0");
    return currencyProblem(t.currency);
}

std::optional<QString> problemWith(const Wallet &w)
{
    if (auto p = idProblem(w.id, "id"))
        return p;
    if (w.name.trimmed().isEmpty())
        return QStringLiteral("\"name\" is empty");
    return currencyProblem(w.currency);
}

std::optional<QString> problemWith(const Budget &b)
{
    if (auto p = idProblem(b.walletId, "walletId"))
        return p;
    // The month is optional. Appending "-01" lets QDate check the year and month, and the size
    // check then asks for exactly seven units in YYYY-MM form.
    if (b.month) {
        const QDate first = QDate::fromString(*b.month + QStringLiteral("-01"), Qt::ISODate);
        if (!first.isValid() || b.month->size() != 7)
            return QStringLiteral("\"month\" must be YYYY-MM");
    }
    return currencyProblem(b.currency);
}

std::optional<QString> problemWith(const Goal &g)
{
    if (auto p = idProblem(g.id, "id"))
        return p;
    if (auto p = idProblem(g.walletId, "walletId"))
        return p;
    // A saved amount of 0 passes, unlike a transaction amount.
    if (g.savedMinor < 0)
        return QStringLiteral("\"savedMinor\" must not be negative");
    return currencyProblem(g.currency);
}

} // namespace RecordChecks
