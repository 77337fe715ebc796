// SPDX-License-Identifier: GPL-3.0-or-later
// kovani-server: the account service the app signs in to and syncs with.
#include "account_server.h"
#include "crypto/secrets.h"
#include "mail/console_mailer.h"
#include "mail/curl_smtp_transport.h"
#include "server_options.h"
#include "time/clock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSslCertificate>
#include <QSslKey>
#include <QStandardPaths>

#include <cstdio>
#include <sys/resource.h>

namespace {

void print(FILE *to, const QString &text)
{
    // Writes the UTF-8 bytes as they are and flushes at once, so messages appear in order even
    // when output is piped.
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), to);
    std::fflush(to);
}

QString defaultDatabase()
{
    // AppDataLocation is built from the organisation and application names, so this must run after
    // main sets them, as it does before parsing.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return folder + QStringLiteral("/kovani-server.sqlite");
}

// Every connection is a descriptor: take all the system allows this process.
void raiseDescriptorLimit()
{
    // Raises only the soft limit, up to the hard limit; a failed getrlimit or setrlimit leaves the
    // limit as it was.
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        (void)setrlimit(RLIMIT_NOFILE, &files);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Kovani"));
    QCoreApplication::setApplicationName(QStringLiteral("kovani-server"));

    // mid(1) drops the program name; the default database path is worked out here and handed in,
    // so parsing itself touches no folders.
    const ServerOptions::Parsed parsed =
        ServerOptions::parse(app.arguments().mid(1), QProcessEnvironment::systemEnvironment(), defaultDatabase());
    if (!parsed.options) {
        // "help" is a sentinel, not an error: usage goes to stdout with exit code 0, while real
        // errors print usage on stderr with exit code 2.
        if (parsed.error == QLatin1String("help")) {
            print(stdout, ServerOptions::usage());
            return 0;
        }
        print(stderr, QStringLiteral("kovani-server: %1\n%2").arg(parsed.error, ServerOptions::usage()));
        return 2;
    }
    const ServerOptions &options = *parsed.options;
    // Must succeed before anything hashes passwords or makes secrets.
    if (!Secrets::initialise()) {
        print(stderr, QStringLiteral("kovani-server: libsodium could not start.\n"));
        return 1;
    }
    // SQLite does not create missing folders, so the database's folder is made first; PostgreSQL
    // needs none.
    if (options.storage.kind == StorageLocation::Kind::Sqlite)
        QDir().mkpath(QFileInfo(options.storage.sqlitePath).absolutePath());
    // Opening also brings the schema up to date; a failure ends the process before it listens.
    SqlServerStorage::Opened opened = SqlServerStorage::open(options.storage);
    if (!opened.storage) {
        print(stderr, QStringLiteral("kovani-server: %1\n").arg(opened.error));
        return 1;
    }
    raiseDescriptorLimit();
    SystemClock clock;
    AccountService::Settings settings;
    settings.devMode = options.devMode;
    // Outside development mode `options.smtp` is always set, because parse fails when it cannot
    // read SMTP settings without --dev.
    const std::unique_ptr<AccountServer> made = options.devMode
        ? std::make_unique<AccountServer>(std::move(opened.storage), std::make_unique<ConsoleMailer>(), clock,
                                          PasswordHasher::interactive(), settings)
        : std::make_unique<AccountServer>(std::move(opened.storage),
                                          std::make_unique<CurlSmtpTransport>(*options.smtp), MailSender::Settings{},
                                          clock, PasswordHasher::interactive(), settings);
    // `made` keeps ownership until main returns, which is after the event loop ends.
    AccountServer &server = *made;
    server.http().setLimits(options.limits);
    if (!options.tlsCertificate.isEmpty()) {
        QFile certFile(options.tlsCertificate);
        QFile keyFile(options.tlsKey);
        if (!certFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly)) {
            print(stderr, QStringLiteral("kovani-server: cannot read the TLS certificate or key.\n"));
            return 1;
        }
        const QSslCertificate certificate(&certFile, QSsl::Pem);
        const QByteArray keyBytes = keyFile.readAll();
        // The key's algorithm is not given, so RSA is tried first and EC second.
        QSslKey key(keyBytes, QSsl::Rsa, QSsl::Pem);
        if (key.isNull())
            key = QSslKey(keyBytes, QSsl::Ec, QSsl::Pem);
        // A file that opens but holds no PEM gives a null certificate or key.
        if (certificate.isNull() || key.isNull()) {
            print(stderr, QStringLiteral("kovani-server: the TLS certificate or key is not valid PEM.\n"));
            return 1;
        }
        server.http().useTls(certificate, key);
    }
    // A returned port of 0 means listening failed.
    const quint16 port = server.http().listen(options.address, options.port);
    if (port == 0) {
        print(stderr, QStringLiteral("kovani-server: cannot listen on %1:%2.\n")
                          .arg(options.address.toString())
                          .arg(options.port));
        return 1;
    }
    const QString where = options.storage.kind == StorageLocation::Kind::Sqlite ? options.storage.sqlitePath
                                                                                : QStringLiteral("PostgreSQL");
    // Prints the port that listen returned, and either the SQLite path or just "PostgreSQL", so
    // connection details stay out of the output.
    print(stdout, QStringLiteral("kovani-server listening on %1://%2:%3/api/v1 (%4%5)\n")
                      .arg(options.tlsCertificate.isEmpty() ? QStringLiteral("http") : QStringLiteral("https"),
                           options.address.toString())
                      .arg(port)
                      .arg(where, options.devMode ? QStringLiteral(", development mode") : QString()));
    return app.exec();
}
