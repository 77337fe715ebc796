// SPDX-License-Identifier: GPL-3.0-or-later
#include "server_options.h"

QString ServerOptions::usage()
{
    return QStringLiteral(
        "usage: kovani-server [--listen HOST:PORT] [--db PATH | --postgres CONNINFO] [--dev]\n"
        "                     [--tls-cert FILE --tls-key FILE]\n"
        "  --listen    address and port to serve on (default 127.0.0.1:8787)\n"
        "  --db        SQLite database file (created on first start)\n"
        "  --postgres  PostgreSQL connection, e.g. \"host=127.0.0.1 port=5432 dbname=kovani user=kovani\"\n"
        "  --dev       development mode: codes are answered as devCode and printed here, not mailed;\n"
        "              loopback addresses only\n"
        "  --tls-cert, --tls-key  serve HTTPS with this PEM certificate and key (needed off loopback)\n"
        "Outside development mode codes are mailed through KOVANI_SMTP_HOST, KOVANI_SMTP_PORT,\n"
        "KOVANI_SMTP_USER, KOVANI_SMTP_PASSWORD, KOVANI_SMTP_FROM and KOVANI_SMTP_SECURITY\n"
        "(starttls, tls or none).\n");
}

ServerOptions::Parsed ServerOptions::parse(const QStringList &arguments, const QProcessEnvironment &environment,
                                           const QString &defaultDatabase)
{
    ServerOptions o;
    o.storage.sqlitePath = defaultDatabase;
    bool sawDb = false;
    bool sawPostgres = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &word = arguments.at(i);
        auto value = [&]() -> std::optional<QString> {
            if (i + 1 >= arguments.size())
                return std::nullopt;
            return arguments.at(++i);
        };
        if (word == QLatin1String("--help") || word == QLatin1String("-h"))
            return {std::nullopt, QStringLiteral("help")};
        if (word == QLatin1String("--dev")) {
            o.devMode = true;
            continue;
        }
        const std::optional<QString> v = value();
        if (!v)
            return {std::nullopt, QStringLiteral("%1 needs a value.").arg(word)};
        if (word == QLatin1String("--listen")) {
            const qsizetype colon = v->lastIndexOf(QLatin1Char(':'));
            bool ok = false;
            const uint port = colon > 0 ? v->mid(colon + 1).toUInt(&ok) : 0;
            QString host = colon > 0 ? v->left(colon) : QString();
            if (host.startsWith(QLatin1Char('[')) && host.endsWith(QLatin1Char(']')))
                host = host.mid(1, host.size() - 2);
            if (host == QLatin1String("localhost"))
                host = QStringLiteral("127.0.0.1");
            if (!ok || port > 65535 || !o.address.setAddress(host))
                return {std::nullopt, QStringLiteral("--listen needs HOST:PORT, for example 127.0.0.1:8787.")};
            o.port = static_cast<quint16>(port);
        } else if (word == QLatin1String("--db")) {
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
        } else {
            return {std::nullopt, QStringLiteral("Unknown option %1.").arg(word)};
        }
    }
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
