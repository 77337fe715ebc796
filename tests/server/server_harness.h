// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "account_server.h"
#include "mail/code_mailer.h"
#include "mail/smtp_settings.h"
#include "storage/sql_server_storage.h"
#include "time/clock.h"

#include <QAtomicInteger>
#include <QJsonObject>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// A clock that tests move by hand while the server's workers read it.
class ManualClock final : public Clock
{
public:
    explicit ManualClock(Instant start) : m_us(start.microseconds()) {}
    Instant now() const override { return Instant::fromMicroseconds(m_us.loadAcquire()); }
    void advanceSeconds(qint64 s) { m_us.fetchAndAddOrdered(s * 1000 * 1000); }

private:
    QAtomicInteger<qint64> m_us;
};

// Keeps every e-mail the server sends, so tests can read the codes.
class RecordingMailer final : public CodeMailer
{
public:
    bool send(const QString &to, const QString &subject, const QString &text) override;
    [[nodiscard]] QString lastCodeFor(const QString &to) const;
    [[nodiscard]] int count() const;

private:
    mutable QMutex m_lock;
    QList<std::pair<QString, QString>> m_sent;
};

// What a request got back.
struct HttpAnswer {
    int status = 0;
    QByteArray body;
    [[nodiscard]] QJsonObject json() const;
    [[nodiscard]] QString errorCode() const;
};

// The storage backends the server tests run on. PostgreSQL runs only when
// KOVANI_TEST_POSTGRES holds a connection string (the test script starts a throwaway cluster).
[[nodiscard]] QStringList serverBackends();
// Opens empty storage of the named backend; the PostgreSQL database is wiped first.
[[nodiscard]] std::unique_ptr<SqlServerStorage> openEmptyStorage(const QString &backend, const QTemporaryDir &dir);
// Opens the storage as the last server left it.
[[nodiscard]] std::unique_ptr<SqlServerStorage> reopenStorage(const QString &backend, const QTemporaryDir &dir);

// A whole kovani-server in the test process on a free loopback port, with a manual clock,
// recorded mail and a cheap password hash, plus a small synchronous HTTP client.
class ServerHarness
{
public:
    explicit ServerHarness(const QString &backend, bool devMode = true);
    ~ServerHarness();

    HttpAnswer request(const QByteArray &method, const QString &path, const QByteArray &body = {},
                       const QString &token = {});
    HttpAnswer post(const QString &path, const QJsonObject &body, const QString &token = {});

    // Registers and verifies an account; returns the session answer (tokens and user).
    QJsonObject signUp(const QString &email, const QString &password = QStringLiteral("password1"));

    // Takes the service away, and brings it back on the same port with the same data.
    void stop();
    void restart();
    // From now on (restarts included) e-mails go through the outbox to this SMTP server.
    void mailThroughOutbox(const SmtpSettings &smtp, const MailSender::Settings &sending);

    ManualClock clock{Instant::parse(u"2026-12-15T09:00:00Z").value()};
    RecordingMailer *mailer = nullptr;
    std::unique_ptr<AccountServer> server;
    quint16 port = 0;

private:
    void startOn(std::unique_ptr<SqlServerStorage> storage, quint16 wantedPort);

    QString m_backend;
    bool m_devMode = true;
    std::optional<std::pair<SmtpSettings, MailSender::Settings>> m_outbox;
    QTemporaryDir m_dir;
    QNetworkAccessManager m_network;
};
