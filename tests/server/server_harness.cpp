// SPDX-License-Identifier: GPL-3.0-or-later
#include "server_harness.h"

#include "crypto/secrets.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

bool RecordingMailer::send(const QString &to, const QString &, const QString &text)
{
    QMutexLocker lock(&m_lock);
    m_sent.append({to, text});
    return true;
}

QString RecordingMailer::lastCodeFor(const QString &to) const
{
    static const QRegularExpression code(QStringLiteral("code is ([0-9A-Z]+)"));
    QMutexLocker lock(&m_lock);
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
    return json().value(QLatin1String("error")).toObject().value(QLatin1String("code")).toString();
}

QStringList serverBackends()
{
    QStringList backends{QStringLiteral("sqlite")};
    if (!qEnvironmentVariableIsEmpty("KOVANI_TEST_POSTGRES"))
        backends.append(QStringLiteral("postgres"));
    return backends;
}

std::unique_ptr<SqlServerStorage> openEmptyStorage(const QString &backend, const QTemporaryDir &dir)
{
    StorageLocation location;
    if (backend == QLatin1String("postgres")) {
        location.kind = StorageLocation::Kind::Postgres;
        location.postgresConninfo = qEnvironmentVariable("KOVANI_TEST_POSTGRES");
        {
            SqlServerStorage::Opened first = SqlServerStorage::open(location);
            EXPECT_TRUE(first.storage) << first.error.toStdString();
        }
        // Each test starts from an empty schema.
        const QString name = QStringLiteral("kovani-test-wipe");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
            const QStringList parts = location.postgresConninfo.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            for (const QString &p : parts) {
                const QString key = p.section(QLatin1Char('='), 0, 0);
                const QString value = p.section(QLatin1Char('='), 1);
                if (key == QLatin1String("host"))
                    db.setHostName(value);
                else if (key == QLatin1String("port"))
                    db.setPort(value.toInt());
                else if (key == QLatin1String("dbname"))
                    db.setDatabaseName(value);
                else if (key == QLatin1String("user"))
                    db.setUserName(value);
            }
            EXPECT_TRUE(db.open());
            QSqlQuery q(db);
            EXPECT_TRUE(q.exec(QStringLiteral("DROP SCHEMA public CASCADE")));
            EXPECT_TRUE(q.exec(QStringLiteral("CREATE SCHEMA public")));
        }
        QSqlDatabase::removeDatabase(name);
    } else {
        location.sqlitePath = dir.filePath(QStringLiteral("server.sqlite"));
    }
    SqlServerStorage::Opened opened = SqlServerStorage::open(location);
    EXPECT_TRUE(opened.storage) << opened.error.toStdString();
    return std::move(opened.storage);
}

ServerHarness::ServerHarness(const QString &backend, bool devMode)
{
    EXPECT_TRUE(Secrets::initialise());
    auto recording = std::make_unique<RecordingMailer>();
    mailer = recording.get();
    AccountService::Settings settings;
    settings.devMode = devMode;
    server = std::make_unique<AccountServer>(openEmptyStorage(backend, m_dir), std::move(recording), clock,
                                             PasswordHasher::minimal(), settings);
    port = server->http().listen(QHostAddress::LocalHost, 0);
    EXPECT_NE(port, 0);
}

ServerHarness::~ServerHarness() = default;

HttpAnswer ServerHarness::request(const QByteArray &method, const QString &path, const QByteArray &body,
                                  const QString &token)
{
    QNetworkRequest req(QUrl(QStringLiteral("http://127.0.0.1:%1/api/v1%2").arg(port).arg(path)));
    req.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    req.setRawHeader("X-Kovani-Device", "test-device");
    req.setRawHeader("X-Kovani-Device-Name", "Test%20PC");
    if (!token.isEmpty())
        req.setRawHeader("Authorization", "Bearer " + token.toLatin1());
    QNetworkReply *reply = m_network.sendCustomRequest(req, method, body);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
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
