// SPDX-License-Identifier: GPL-3.0-or-later
// Kills the real kovani-server with SIGKILL while pushes are in flight, restarts it on the same
// database and checks that every push it answered with 200 is still there.
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// The server binary on a database file, started and killed at will.
class ServerProcess
{
public:
    explicit ServerProcess(QString database) : m_database(std::move(database)) {}
    ~ServerProcess() { kill(); }

    // Each start takes a new port, but the database file is the same one, so the next process sees
    // what the killed one left.
    bool start()
    {
        // The probe port is picked again on every start, so a restarted server never reuses the
        // killed server's port.
        port = freePort();
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start(QStringLiteral(KOVANI_SERVER_PATH),
                        {"--dev", "--db", m_database, "--listen", QStringLiteral("127.0.0.1:%1").arg(port)});
        QElapsedTimer waited;
        waited.start();
        // Waits up to 20 s for "listening" on stdout; it returns false early if no output arrives
        // within 1 s and the process is no longer running.
        while (!m_process.readAllStandardOutput().contains("listening") && waited.elapsed() < 20000) {
            if (!m_process.waitForReadyRead(1000) && m_process.state() != QProcess::Running)
                return false;
        }
        return m_process.state() == QProcess::Running;
    }
    void kill()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill(); // SIGKILL: no chance to flush or close anything
            // Waiting for the exit ensures the next start does not run alongside the killed
            // process.
            m_process.waitForFinished();
        }
    }

    quint16 port = 0;

private:
    QString m_database;
    QProcess m_process;
};

class Client
{
public:
    explicit Client(quint16 port) : m_base(QStringLiteral("http://127.0.0.1:%1/api/v1").arg(port)) {}

    // Returns at once with a reply the caller must delete; the push loop relies on this to keep
    // several requests open together.
    QNetworkReply *send(const QString &path, const QJsonObject &body)
    {
        QNetworkRequest req(QUrl(m_base + path));
        req.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        if (!token.isEmpty())
            req.setRawHeader("Authorization", "Bearer " + token.toLatin1());
        return m_network.post(req, QJsonDocument(body).toJson(QJsonDocument::Compact));
    }
    // Blocks in a local event loop until the answer is complete. The status is written only when a
    // pointer is given.
    QJsonObject call(const QString &path, const QJsonObject &body, int *status = nullptr)
    {
        QNetworkReply *reply = send(path, body);
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        if (status)
            *status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        reply->deleteLater();
        // deleteLater defers the deletion to a later event loop turn, so readAll here still reads
        // a live reply.
        return QJsonDocument::fromJson(reply->readAll()).object();
    }

    QString token;

private:
    QString m_base;
    QNetworkAccessManager m_network;
};

QJsonObject pushOf(const QStringList &ids)
{
    QJsonArray transactions;
    for (const QString &id : ids) {
        transactions.append(QJsonObject{{"id", id}, {"walletId", "w1"}, {"type", "expense"}, {"amountMinor", 100},
                                        {"currency", "INR"}, {"categoryId", "food"}, {"merchant", "Cafe"},
                                        {"occurredAt", "2026-12-14T10:00:00Z"}, {"updatedAt", "2026-12-14T10:00:00Z"}});
    }
    // A null "since" with transactions in wallet "w1" makes this request a push; the ids decide
    // which records the test later looks for.
    return {{"since", QJsonValue()}, {"transactions", transactions}};
}

TEST(ServerCrashTest, EveryAnsweredPushSurvivesSigkill)
{
    QTemporaryDir dir;
    const QString database = dir.filePath("server.sqlite");
    const QString email = QStringLiteral("crash@example.com");
    const QString password = QStringLiteral("password1");
    // Spans all three rounds: every id the server answered 200 for, before any kill.
    QSet<QString> acknowledged;
    // Round 0 registers and verifies; later rounds log in to the account that round 0 created on
    // the same database.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        ServerProcess server(database);
        ASSERT_TRUE(server.start());
        Client client(server.port);
        if (round == 0) {
            const QJsonObject reg = client.call("/auth/register", {{"displayName", "C"}, {"email", email}, {"password", password}});
            client.token = client.call("/auth/verify-email", {{"email", email}, {"code", reg["devCode"]}})["accessToken"].toString();
        } else {
            client.token = client.call("/auth/login", {{"email", email}, {"password", password}})["accessToken"].toString();
        }
        ASSERT_FALSE(client.token.isEmpty());

        // Keep four pushes in flight until the kill.
        int next = 0;
        bool killed = false;
        QEventLoop loop;
        // Each push holds five ids unique across rounds, e.g. round 1, push 3 gives "r1-p3-0" to
        // "r1-p3-4". Each finished push starts another, keeping four in flight until the kill.
        std::function<void()> pushOne = [&] {
            QStringList ids;
            for (int k = 0; k < 5; ++k)
                ids.append(QStringLiteral("r%1-p%2-%3").arg(round).arg(next).arg(k));
            ++next;
            QNetworkReply *reply = client.send("/sync", pushOf(ids));
            // reply and ids are copied into the handler; the rest is taken by reference and lives
            // until loop.exec returns.
            QObject::connect(reply, &QNetworkReply::finished, [&, reply, ids] {
                reply->deleteLater();
                // Only 200 answers that arrive before the kill flag is set count as acknowledged;
                // later answers are ignored whatever their status.
                if (!killed && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200) {
                    for (const QString &id : ids)
                        acknowledged.insert(id);
                }
                if (!killed)
                    pushOne();
            });
        };
        for (int i = 0; i < 4; ++i)
            pushOne();
        // The kill lands at a random moment between 300 and 1199 ms, so it hits pushes at
        // different stages in each round.
        QTimer::singleShot(300 + QRandomGenerator::global()->bounded(900), [&] {
            killed = true;
            server.kill();
            loop.quit();
        });
        loop.exec();
        // More than four pushes means at least one answer came back and was followed by a new push
        // before the kill.
        EXPECT_GT(next, 4);
    }

    ServerProcess server(database);
    ASSERT_TRUE(server.start());
    Client client(server.port);
    client.token = client.call("/auth/login", {{"email", email}, {"password", password}})["accessToken"].toString();
    QSet<QString> stored;
    QJsonValue since;
    // Pages through the full sync feed, carrying the cursor forward, until the server reports no
    // more pages.
    for (;;) {
        const QJsonObject page = client.call("/sync", {{"since", since}});
        for (const QJsonValue &t : page["transactions"].toArray())
            stored.insert(t.toObject()["id"].toString());
        since = page["cursor"];
        if (!page["hasMore"].toBool())
            break;
    }
    // Without this check an empty acknowledged set would make the loop below pass with nothing
    // tested.
    EXPECT_FALSE(acknowledged.isEmpty());
    for (const QString &id : std::as_const(acknowledged))
        EXPECT_TRUE(stored.contains(id)) << id.toStdString();
}

} // namespace
