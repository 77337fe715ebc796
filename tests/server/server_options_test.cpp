// SPDX-License-Identifier: GPL-3.0-or-later
#include "server_options.h"

#include <gtest/gtest.h>

namespace {

// Builds a process environment from literal name and value pairs, so each case states exactly
// which variables exist; any variable not listed is absent.
QProcessEnvironment env(std::initializer_list<std::pair<const char *, const char *>> values)
{
    QProcessEnvironment e;
    for (const auto &[k, v] : values)
        e.insert(QLatin1String(k), QLatin1String(v));
    return e;
}

TEST(ServerOptionsTest, ChecksTheCombinationOfAddressModeTlsAndMail)
{
    const QProcessEnvironment none;
    const QProcessEnvironment smtp = env({{"KOVANI_SMTP_HOST", "mail.example.com"}, {"KOVANI_SMTP_FROM", "k@example.com"}});
    struct Case {
        QStringList args;
        QProcessEnvironment environment;
        bool ok;
    };
    // Each case gives the arguments, the environment and whether parse must yield options, and the
    // trailing comments name the rule a refused case breaks. Without --dev, mail needs both
    // KOVANI_SMTP_HOST and KOVANI_SMTP_FROM. In these cases a non-loopback address without --dev
    // passes once --tls-cert and --tls-key are both given.
    const Case cases[] = {
        {{"--dev"}, none, true},
        {{"--dev", "--listen", "127.0.0.1:9000", "--db", "/tmp/x.sqlite"}, none, true},
        {{"--dev", "--listen", "[::1]:9000"}, none, true},
        {{}, none, false},                                             // codes cannot be mailed
        {{}, smtp, true},
        {{"--listen", "0.0.0.0:443"}, smtp, false},                    // plain HTTP off loopback
        {{"--listen", "0.0.0.0:443", "--tls-cert", "c.pem", "--tls-key", "k.pem"}, smtp, true},
        {{"--dev", "--listen", "0.0.0.0:443", "--tls-cert", "c", "--tls-key", "k"}, none, false}, // dev off loopback
        {{"--dev", "--tls-cert", "c.pem"}, none, false},
        {{"--dev", "--db", "a", "--postgres", "host=x"}, none, false},
        {{"--dev", "--listen", "nonsense"}, none, false},
        {{"--dev", "--listen"}, none, false},
        {{"--dev", "--frobnicate", "1"}, none, false},
        {{}, env({{"KOVANI_SMTP_HOST", "mail.example.com"}}), false},  // no sender
        {{}, env({{"KOVANI_SMTP_HOST", "mail.example.com"}, {"KOVANI_SMTP_FROM", "k@x"}, {"KOVANI_SMTP_SECURITY", "none"}}),
         false},                                                        // clear text off this machine
    };
    for (const Case &c : cases) {
        // Several cases share one environment, so the trace tags any failure with the joined
        // arguments to show which case it came from.
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const ServerOptions::Parsed p = ServerOptions::parse(c.args, c.environment, QStringLiteral("/tmp/default.sqlite"));
        // Streaming the parser's error text shows why a case that should pass was refused.
        EXPECT_EQ(p.options.has_value(), c.ok) << p.error.toStdString();
        if (!c.ok) {
            EXPECT_FALSE(p.error.isEmpty());
        }
    }
    // The host is the name "localhost" and the address must come out as loopback, so the name is
    // resolved. --postgres sets the storage kind and keeps the conninfo text as given, in place of
    // the default path passed as the third argument.
    const ServerOptions o = *ServerOptions::parse({"--dev", "--listen", "localhost:9001", "--postgres", "host=h dbname=k"},
                                                  none, "/tmp/d.sqlite")
                                 .options;
    EXPECT_EQ(o.port, 9001);
    EXPECT_TRUE(o.address.isLoopback());
    EXPECT_EQ(o.storage.kind, StorageLocation::Kind::Postgres);
    EXPECT_EQ(o.storage.postgresConninfo, "host=h dbname=k");
}

TEST(ServerOptionsTest, ReadsTheLimits)
{
    // Timeouts are given in seconds and may be fractional: 2.5 becomes 2500 ms and 60 becomes
    // 60000 ms. --buffer-mb counts mebibytes, so 64 becomes 64 * 1024 * 1024 = 67108864 bytes.
    const ServerOptions o = *ServerOptions::parse({"--dev", "--header-timeout", "2.5", "--idle-timeout", "60",
                                                   "--max-connections-per-address", "16", "--buffer-mb", "64"},
                                                  {}, "/tmp/d.sqlite")
                                 .options;
    EXPECT_EQ(o.limits.headerTimeoutMs, 2500);
    EXPECT_EQ(o.limits.idleTimeoutMs, 60000);
    EXPECT_EQ(o.limits.maxConnectionsPerAddress, 16);
    EXPECT_EQ(o.limits.bufferBytes, 64LL * 1024 * 1024);
    // A limit not given on the command line keeps the value of a default-constructed HttpLimits.
    EXPECT_EQ(o.limits.bodyTimeoutMs, HttpLimits{}.bodyTimeoutMs);
    // A zero timeout, a fractional connection count and a non-numeric queue length must each make
    // parse return no options.
    for (const QStringList &bad : {QStringList{"--dev", "--idle-timeout", "0"}, QStringList{"--dev", "--max-connections", "1.5"},
                                   QStringList{"--dev", "--worker-queue", "many"}}) {
        SCOPED_TRACE(bad.join(' ').toStdString());
        EXPECT_FALSE(ServerOptions::parse(bad, {}, "/tmp/d.sqlite").options);
    }
}

} // namespace
