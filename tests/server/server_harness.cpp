// SPDX-License-Identifier: GPL-3.0-or-later
#include "server_harness.h"

#include "crypto/secrets.h"
#include "mail/curl_smtp_transport.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

bool RecordingMailer::send(const QString &to, const QString &, const QString &text)
{
    // The lock guards m_sent, which lastCodeFor and count read as well. The subject is not kept.
    QMutexLocker lock(&m_lock);
    m_sent.append({to, text});
    return true;
}

QString RecordingMailer::lastCodeFor(const QString &to) const
{
    static const QRegularExpression code(QStringLiteral("code is ([0-9A-Z]+)"));
    QMutexLocker lock(&m_lock);
    // Searches newest first, so after several mails to one address the latest code wins; returns
    // empty when nothing was sent to `to`.
    for (auto it = m_sent.crbegin(); it != m_sent.crend(); ++it) {
        if (it->first == to)
            return code.match(it->second).captured(1);
    }
    return {};
}

int RecordingMailer::count() const
{
    QMutexLocker lock(&m_lock);
    return static_cast<int>(m_sent.size());
}

QJsonObject HttpAnswer::json() const
{
    return QJsonDocument::fromJson(body).object();
}

QString HttpAnswer::errorCode() const
{
    // Reads error.code from the body; this gives an empty string when the body is not JSON or has
    // no such field.
    return json().value(QLatin1String("error")).toObject().value(QLatin1String("code")).toString();
}

QStringList serverBackends()
{
    QStringList backends{QStringLiteral("sqlite")};
    // PostgreSQL joins the list only when KOVANI_TEST_POSTGRES is set and non-empty; its value is
    // the conninfo.
    if (!qEnvironmentVariableIsEmpty("KOVANI_TEST_POSTGRES"))
        backends.append(QStringLiteral("postgres"));
    return backends;
}

namespace {

StorageLocation locationOf(const QString &backend, const QTemporaryDir &dir)
{
    StorageLocation location;
    if (backend == QLatin1String("postgres")) {
        location.kind = StorageLocation::Kind::Postgres;
        location.postgresConninfo = qEnvironmentVariable("KOVANI_TEST_POSTGRES");
    } else {
        // SQLite keeps a fresh file in the harness's temporary directory, so each harness starts
        // empty without a wipe.
        location.sqlitePath = dir.filePath(QStringLiteral("server.sqlite"));
    }
    return location;
}

// Drops everything of the previous test from the shared PostgreSQL database.
void wipePostgres(const QString &conninfo)
{
    const QString name = QStringLiteral("kovani-test-wipe");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        applyPostgresConninfo(db, conninfo);
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        // Dropping and recreating the public schema removes every table the previous test left in
        // the shared database.
        EXPECT_TRUE(q.exec(QStringLiteral("DROP SCHEMA public CASCADE")));
        EXPECT_TRUE(q.exec(QStringLiteral("CREATE SCHEMA public")));
    }
    QSqlDatabase::removeDatabase(name);
}

} // namespace

// Opens without wiping, so restart sees the data the stopped server wrote.
std::unique_ptr<SqlServerStorage> reopenStorage(const QString &backend, const QTemporaryDir &dir)
{
    SqlServerStorage::Opened opened = SqlServerStorage::open(locationOf(backend, dir));
    EXPECT_TRUE(opened.storage) << opened.error.toStdString();
    return std::move(opened.storage);
}

std::unique_ptr<SqlServerStorage> openEmptyStorage(const QString &backend, const QTemporaryDir &dir)
{
    if (backend == QLatin1String("postgres"))
        wipePostgres(qEnvironmentVariable("KOVANI_TEST_POSTGRES"));
    return reopenStorage(backend, dir);
}

ServerHarness::ServerHarness(const QString &backend, bool devMode) : m_backend(backend), m_devMode(devMode)
{
    EXPECT_TRUE(Secrets::initialise());
    // Port 0 on the first start lets the system choose; restarts reuse whatever port this gives.
    startOn(openEmptyStorage(backend, m_dir), 0);
}

void ServerHarness::startOn(std::unique_ptr<SqlServerStorage> storage, quint16 wantedPort)
{
    AccountService::Settings settings;
    settings.devMode = m_devMode;
    // With outbox settings, mail goes through SMTP and no recording mailer exists, so mailer is
    // set to null.
    if (m_outbox) {
        mailer = nullptr;
        server = std::make_unique<AccountServer>(std::move(storage),
                                                 std::make_unique<CurlSmtpTransport>(m_outbox->first),
                                                 m_outbox->second, clock, PasswordHasher::minimal(), settings);
    } else {
        auto recording = std::make_unique<RecordingMailer>();
        // The server owns the mailer; mailer is only a view and is valid only while server lives.
        mailer = recording.get();
        server = std::make_unique<AccountServer>(std::move(storage), std::move(recording), clock,
                                                 PasswordHasher::minimal(), settings);
    }
    // Passing the old port on restart keeps the URLs used by request() valid.
    port = server->http().listen(QHostAddress::LocalHost, wantedPort);
    EXPECT_NE(port, 0);
}

void ServerHarness::stop()
{
    // The server is destroyed first, so its storage is closed before reopenStorage opens the same
    // database again.
    server.reset();
    mailer = nullptr;
}

void ServerHarness::restart()
{
    stop();
    startOn(reopenStorage(m_backend, m_dir), port);
}

void ServerHarness::mailThroughOutbox(const SmtpSettings &smtp, const MailSender::Settings &sending)
{
    m_outbox = {smtp, sending};
    // The restart is what applies the outbox settings; data written so far stays.
    restart();
}

ServerHarness::~ServerHarness() = default;

HttpAnswer ServerHarness::request(const QByteArray &method, const QString &path, const QByteArray &body,
                                  const QString &token)
{
    QNetworkRequest req(QUrl(QStringLiteral("http://127.0.0.1:%1/api/v1%2").arg(port).arg(path)));
    req.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    req.setRawHeader("X-Kovani-Device", "test-device");
    // The device name is sent percent-encoded ("Test%20PC").
    req.setRawHeader("X-Kovani-Device-Name", "Test%20PC");
    if (!token.isEmpty())
        req.setRawHeader("Authorization", "Bearer " + token.toLatin1());
    QNetworkReply *reply = m_network.sendCustomRequest(req, method, body);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    // Status and body are read before deleteLater, while the reply is still whole.
    HttpAnswer answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
    reply->deleteLater();
    return answer;
}

HttpAnswer ServerHarness::post(const QString &path, const QJsonObject &body, const QString &token)
{
    return request("POST", path, QJsonDocument(body).toJson(QJsonDocument::Compact), token);
}

QJsonObject ServerHarness::signUp(const QString &email, const QString &password)
{
    const HttpAnswer reg = post(QStringLiteral("/auth/register"),
                                {{"displayName", "Test User"}, {"email", email}, {"password", password}, {"device", "Windows"}});
    EXPECT_EQ(reg.status, 200) << reg.body.toStdString();
    const HttpAnswer verified = post(QStringLiteral("/auth/verify-email"),
                                     {{"email", email}, {"code", mailer->lastCodeFor(email.toLower())}, {"device", "Windows"}});
    EXPECT_EQ(verified.status, 200) << verified.body.toStdString();
    return verified.json();
}
