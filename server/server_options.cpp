// SPDX-License-Identifier: GPL-3.0-or-later
#include "server_options.h"

QString ServerOptions::usage()
{
    // Text only: the defaults it shows are not read from HttpLimits or ServerOptions, so a changed
    // default must be changed here as well.
    return QStringLiteral(
        "usage: kovani-server [--listen HOST:PORT] [--db PATH | --postgres CONNINFO] [--dev]\n"
        "                     [--tls-cert FILE --tls-key FILE] [limits]\n"
        "  --listen    address and port to serve on (default 127.0.0.1:8787)\n"
        "  --db        SQLite database file (created on first start)\n"
        "  --postgres  PostgreSQL connection, e.g. \"host=127.0.0.1 port=5432 dbname=kovani user=kovani\"\n"
        "  --dev       development mode: codes are answered as devCode and printed here, not mailed;\n"
        "              loopback addresses only\n"
        "  --tls-cert, --tls-key  serve HTTPS with this PEM certificate and key (needed off loopback)\n"
        "Limits (defaults in brackets):\n"
        "  --header-timeout SECONDS   a request's head must arrive within this [10]\n"
        "  --body-timeout SECONDS     longest pause while a body arrives [10]\n"
        "  --idle-timeout SECONDS     an idle keep-alive connection is closed after this [30]\n"
        "  --send-timeout SECONDS     longest wait for a client to take more of an answer [30]\n"
        "  --max-connections N        open connections in all [10000; kept below the descriptor limit]\n"
        "  --max-connections-per-address N  [128]\n"
        "  --listen-backlog N         connections the system queues before they are accepted [1024]\n"
        "  --worker-queue N           requests waiting for a worker before 503 [512]\n"
        "  --hash-queue N             sign-ins waiting for a password worker before 503 [128]\n"
        "  --buffer-mb N              request bodies and unsent answers held in all [256]\n"
        "Outside development mode codes are mailed through KOVANI_SMTP_HOST, KOVANI_SMTP_PORT,\n"
        "KOVANI_SMTP_USER, KOVANI_SMTP_PASSWORD, KOVANI_SMTP_FROM and KOVANI_SMTP_SECURITY\n"
        "(starttls, tls or none), from an outbox in the database that survives restarts.\n");
}

namespace {

// Holds a pointer to an HttpLimits member, so one loop serves every timeout and a new timeout
// needs only a row in the table.
struct SecondsOption {
    const char *name;
    int HttpLimits::*ms;
};
constexpr SecondsOption kSecondsOptions[] = {
    {"--header-timeout", &HttpLimits::headerTimeoutMs},
    {"--body-timeout", &HttpLimits::bodyTimeoutMs},
    {"--idle-timeout", &HttpLimits::idleTimeoutMs},
    {"--send-timeout", &HttpLimits::sendTimeoutMs},
};
struct CountOption {
    const char *name;
    int HttpLimits::*count;
};
// Names are compared as whole words, which keeps --max-connections apart from
// --max-connections-per-address.
constexpr CountOption kCountOptions[] = {
    {"--max-connections", &HttpLimits::maxConnections},
    {"--max-connections-per-address", &HttpLimits::maxConnectionsPerAddress},
    {"--listen-backlog", &HttpLimits::listenBacklog},
    {"--worker-queue", &HttpLimits::workerQueue},
    {"--hash-queue", &HttpLimits::hashQueue},
};
// Given in mebibytes but stored in bytes, so it is handled apart from the counts.
constexpr const char *kBufferOption = "--buffer-mb";

// NotALimit is not an error here; parse turns it into "Unknown option".
enum class Limit { NotALimit, Read, Bad };

// A limit's value: seconds (decimals allowed) for the timeouts, a whole count otherwise.
Limit readLimit(const QString &word, const QString &value, HttpLimits &limits)
{
    // The timeouts are checked first; a match reads the value as seconds and returns without
    // looking at the counts.
    bool ok = false;
    for (const SecondsOption &o : kSecondsOptions) {
        if (word != QLatin1String(o.name))
            continue;
        // The range keeps the result between 1 and 86,400,000 ms, inside int; e.g. "1.5" gives
        // 1500, "0.0015" truncates to 1, and "0.0005" is refused.
        const double seconds = value.toDouble(&ok);
        if (!ok || seconds < 0.001 || seconds > 86400)
            return Limit::Bad;
        limits.*o.ms = static_cast<int>(seconds * 1000);
        return Limit::Read;
    }
    const bool buffer = word == QLatin1String(kBufferOption);
    const CountOption *option = nullptr;
    for (const CountOption &o : kCountOptions) {
        if (word == QLatin1String(o.name))
            option = &o;
    }
    if (!option && !buffer)
        return Limit::NotALimit;
    // Counts must be whole numbers of at least 1, so "0", "-3" and "1.5" are all Bad.
    const int count = value.toInt(&ok);
    if (!ok || count < 1)
        return Limit::Bad;
    // The product is formed in qint64 because it can pass the int range: 4096 × 1024 × 1024 is
    // 4,294,967,296.
    if (buffer)
        limits.bufferBytes = qint64(count) * 1024 * 1024;
    else
        limits.*option->count = count;
    return Limit::Read;
}

} // namespace

ServerOptions::Parsed ServerOptions::parse(const QStringList &arguments, const QProcessEnvironment &environment,
                                           const QString &defaultDatabase)
{
    // Starts from the struct defaults; the default SQLite path is set even when --postgres
    // follows, and is unused then.
    ServerOptions o;
    o.storage.sqlitePath = defaultDatabase;
    bool sawDb = false;
    bool sawPostgres = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &word = arguments.at(i);
        // Reading a value moves `i` past it, so the loop's own ++i lands on the next option.
        auto value = [&]() -> std::optional<QString> {
            if (i + 1 >= arguments.size())
                return std::nullopt;
            return arguments.at(++i);
        };
        // Help wins over anything after it, but an error in an earlier option has already
        // returned.
        if (word == QLatin1String("--help") || word == QLatin1String("-h"))
            return {std::nullopt, QStringLiteral("help")};
        if (word == QLatin1String("--dev")) {
            o.devMode = true;
            continue;
        }
        // Every word except --help, -h and --dev takes the next word as its value before it is
        // recognised, so an unknown option at the end reports that it needs a value.
        const std::optional<QString> v = value();
        if (!v)
            return {std::nullopt, QStringLiteral("%1 needs a value.").arg(word)};
        if (word == QLatin1String("--listen")) {
            // The last colon splits host from port, so "[::1]:8787" gives host "[::1]" and port
            // 8787; colon > 0 refuses an empty host such as ":8787".
            const qsizetype colon = v->lastIndexOf(QLatin1Char(':'));
            bool ok = false;
            const uint port = colon > 0 ? v->mid(colon + 1).toUInt(&ok) : 0;
            QString host = colon > 0 ? v->left(colon) : QString();
            // Brackets around an IPv6 host are removed so setAddress can read it.
            if (host.startsWith(QLatin1Char('[')) && host.endsWith(QLatin1Char(']')))
                host = host.mid(1, host.size() - 2);
            // localhost is the only name turned into an address; setAddress takes literal
            // addresses and refuses other host names.
            if (host == QLatin1String("localhost"))
                host = QStringLiteral("127.0.0.1");
            if (!ok || port > 65535 || !o.address.setAddress(host))
                return {std::nullopt, QStringLiteral("--listen needs HOST:PORT, for example 127.0.0.1:8787.")};
            o.port = static_cast<quint16>(port);
        } else if (word == QLatin1String("--db")) {
            // A repeated --db or --postgres keeps the last value; giving both kinds is refused
            // after the loop.
            o.storage.sqlitePath = *v;
            sawDb = true;
        } else if (word == QLatin1String("--postgres")) {
            o.storage.kind = StorageLocation::Kind::Postgres;
            o.storage.postgresConninfo = *v;
            sawPostgres = true;
        } else if (word == QLatin1String("--tls-cert")) {
            o.tlsCertificate = *v;
        } else if (word == QLatin1String("--tls-key")) {
            o.tlsKey = *v;
        } else if (const Limit limit = readLimit(word, *v, o.limits); limit == Limit::Bad) {
            return {std::nullopt, QStringLiteral("%1 needs a positive number (seconds for the timeouts).").arg(word)};
        } else if (limit == Limit::NotALimit) {
            return {std::nullopt, QStringLiteral("Unknown option %1.").arg(word)};
        }
    }
    // These checks run after all arguments are read, so their order on the command line does not
    // matter.
    if (sawDb && sawPostgres)
        return {std::nullopt, QStringLiteral("Choose either --db or --postgres, not both.")};
    if (o.tlsCertificate.isEmpty() != o.tlsKey.isEmpty())
        return {std::nullopt, QStringLiteral("--tls-cert and --tls-key go together.")};
    const bool loopback = o.address.isLoopback();
    if (!loopback && o.tlsCertificate.isEmpty())
        return {std::nullopt, QStringLiteral("Plain HTTP is only served on loopback addresses; give --tls-cert and "
                                             "--tls-key to listen on %1.")
                                  .arg(o.address.toString())};
    if (o.devMode && !loopback)
        return {std::nullopt, QStringLiteral("Development mode hands out codes in its answers, so it only runs on "
                                             "loopback addresses.")};
    // SMTP variables are read only outside development mode; a bad variable's own message is
    // returned, and only an unset host gives the general message below.
    if (!o.devMode) {
        const SmtpSettings::Read smtp = SmtpSettings::fromEnvironment(environment);
        if (!smtp.error.isEmpty())
            return {std::nullopt, smtp.error};
        if (!smtp.settings)
            return {std::nullopt, QStringLiteral("Without --dev, codes are mailed: set KOVANI_SMTP_HOST and "
                                                 "KOVANI_SMTP_FROM (see --help).")};
        o.smtp = smtp.settings;
    }
    return {o, {}};
}
