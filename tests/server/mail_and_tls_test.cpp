// SPDX-License-Identifier: GPL-3.0-or-later
// E-mail through SMTP, checked against a small SMTP peer, and the service over HTTPS.
#include "mail/smtp_mailer.h"
#include "server_harness.h"

#include <QEventLoop>
#include <QFile>
#include <QNetworkReply>
#include <QProcess>
#include <QSslConfiguration>
#include <QSslKey>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <future>
#include <gtest/gtest.h>

namespace {

// Speaks just enough SMTP for one message, and keeps what it was told.
struct SmtpPeerLog {
    QByteArrayList commands;
    QByteArray data;
};

SmtpPeerLog runSmtpPeer(std::promise<quint16> &portPromise)
{
    SmtpPeerLog log;
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    portPromise.set_value(server.serverPort());
    if (!server.waitForNewConnection(10000))
        return log;
    QTcpSocket *socket = server.nextPendingConnection();
    auto reply = [&](const QByteArray &line) {
        socket->write(line + "\r\n");
        socket->waitForBytesWritten(5000);
    };
    auto readLine = [&]() -> QByteArray {
        while (!socket->canReadLine()) {
            if (!socket->waitForReadyRead(5000))
                return {};
        }
        return socket->readLine().chopped(2);
    };
    reply("220 peer ready");
    for (;;) {
        const QByteArray line = readLine();
        if (line.isEmpty())
            break;
        log.commands.append(line);
        if (line.startsWith("EHLO")) {
            reply("250-peer");
            reply("250 AUTH PLAIN");
        } else if (line.startsWith("AUTH PLAIN")) {
            reply("235 accepted");
        } else if (line == "DATA") {
            reply("354 go on");
            for (QByteArray l = readLine(); l != "."; l = readLine())
                log.data += l + "\n";
            reply("250 queued");
        } else if (line == "QUIT") {
            reply("221 bye");
            break;
        } else {
            reply("250 ok");
        }
    }
    return log;
}

TEST(SmtpMailerTest, SendsOneMessageWithAuthAndDotStuffing)
{
    std::promise<quint16> port;
    std::future<quint16> portFuture = port.get_future();
    std::future<SmtpPeerLog> peer = std::async(std::launch::async, [&port] { return runSmtpPeer(port); });

    SmtpSettings settings;
    settings.host = QStringLiteral("127.0.0.1");
    settings.port = portFuture.get();
    settings.security = SmtpSettings::Security::None;
    settings.user = QStringLiteral("kovani");
    settings.password = QStringLiteral("mail-secret");
    settings.sender = QStringLiteral("codes@kovani.example");
    SmtpMailer mailer(settings);
    EXPECT_TRUE(mailer.send("asha@example.com", "Your code", "Your code is 123456.\n.hidden line"));

    const SmtpPeerLog log = peer.get();
    EXPECT_TRUE(log.commands.contains("AUTH PLAIN " + QByteArray("\0kovani\0mail-secret", 19).toBase64()));
    EXPECT_TRUE(log.commands.contains("MAIL FROM:<codes@kovani.example>"));
    EXPECT_TRUE(log.commands.contains("RCPT TO:<asha@example.com>"));
    EXPECT_TRUE(log.data.contains("To: asha@example.com\n"));
    EXPECT_TRUE(log.data.contains("Your code is 123456.\n..hidden line\n"));
    // A header cannot be smuggled in through the address.
    EXPECT_FALSE(mailer.send("a@example.com\r\nBcc: x@example.com", "s", "t"));
}

TEST(TlsTest, ServesHttpsWithTheGivenCertificate)
{
    QTemporaryDir dir;
    const QString cert = dir.filePath("cert.pem");
    const QString key = dir.filePath("key.pem");
    QProcess openssl;
    openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj", "/CN=127.0.0.1",
                              "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", cert});
    ASSERT_TRUE(openssl.waitForFinished(60000));
    ASSERT_EQ(openssl.exitCode(), 0) << openssl.readAllStandardError().toStdString();

    QFile certFile(cert);
    QFile keyFile(key);
    ASSERT_TRUE(certFile.open(QIODevice::ReadOnly) && keyFile.open(QIODevice::ReadOnly));
    const QSslCertificate certificate(&certFile, QSsl::Pem);
    ServerHarness h(QStringLiteral("sqlite"));
    h.server->http().useTls(certificate, QSslKey(&keyFile, QSsl::Rsa, QSsl::Pem));
    const quint16 port = h.server->http().listen(QHostAddress::LocalHost, 0);
    ASSERT_NE(port, 0);

    QNetworkAccessManager network;
    QNetworkRequest request(QUrl(QStringLiteral("https://127.0.0.1:%1/api/v1/me").arg(port)));
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setCaCertificates({certificate});
    request.setSslConfiguration(tls);
    QNetworkReply *reply = network.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 401) << reply->errorString().toStdString();
    EXPECT_TRUE(reply->readAll().contains("unauthorized"));
    delete reply;
}

} // namespace
