// SPDX-License-Identifier: GPL-3.0-or-later
// E-mail through SMTP, checked against a small SMTP peer, and the service over HTTPS.
#include "mail/curl_smtp_transport.h"
#include "server_harness.h"
#include "smtp_peer.h"

#include <QEventLoop>
#include <QFile>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QSslConfiguration>
#include <QSslKey>
#include <QTcpServer>
#include <QTest>

#include <future>
#include <gtest/gtest.h>

namespace {

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

SmtpSettings peerSettings(quint16 port)
{
    SmtpSettings settings;
    settings.host = QStringLiteral("127.0.0.1");
    settings.port = port;
    settings.security = SmtpSettings::Security::None;
    settings.user = QStringLiteral("kovani");
    settings.password = QStringLiteral("mail-secret");
    settings.sender = QStringLiteral("codes@kovani.example");
    return settings;
}

TEST(CurlSmtpTransportTest, SendsOneMessageWithAuthAndDotStuffing)
{
    // The peer thread binds port 0 and reports the port it got through this promise;
    // portFuture.get() blocks until then, so the transport is never built before the peer listens.
    std::promise<quint16> port;
    std::future<quint16> portFuture = port.get_future();
    std::future<SmtpPeerLog> peer = std::async(std::launch::async, [&port] { return runSmtpPeer(0, port); });

    CurlSmtpTransport transport(peerSettings(portFuture.get()));
    // This stop flag stays false for the whole call.
    const std::atomic_bool stop{false};
    const MailDelivery sent =
        transport.deliver({1, "asha@example.com", "Your code", "Your code is 123456.\n.hidden line", 1}, stop);
    EXPECT_EQ(sent.outcome, MailDelivery::Outcome::Sent) << sent.detail.toStdString();

    // peer.get() waits for the peer thread to finish its session and hands back every command and
    // the DATA it saw.
    const SmtpPeerLog log = peer.get();
    // AUTH PLAIN carries base64 of an empty authorization id, NUL, user, NUL, password. The
    // explicit length 19 (1 + 6 + 1 + 11) is needed because the literal starts with a NUL byte,
    // which would end a plain C string at once.
    EXPECT_TRUE(log.commands.contains("AUTH PLAIN " + QByteArray("\0kovani\0mail-secret", 19).toBase64()));
    EXPECT_TRUE(log.commands.contains("MAIL FROM:<codes@kovani.example>"));
    EXPECT_TRUE(log.commands.contains("RCPT TO:<asha@example.com>"));
    EXPECT_TRUE(log.data.contains("To: asha@example.com\n"));
    EXPECT_TRUE(log.data.contains("Your code is 123456.\n..hidden line\n"));
}

TEST(CurlSmtpTransportTest, TellsWhatToDoWhenAMailCannotGo)
{
    // freePort's probe closes on return, so nothing listens on this port and the connection is
    // refused.
    CurlSmtpTransport transport(peerSettings(freePort()));
    const std::atomic_bool stop{false};
    // Nobody listens: try again later.
    EXPECT_EQ(transport.deliver({1, "a@example.com", "s", "t", 1}, stop).outcome, MailDelivery::Outcome::Retry);
    // A header cannot be smuggled in through the address: never sent.
    EXPECT_EQ(transport.deliver({2, "a@example.com\r\nBcc: x@example.com", "s", "t", 1}, stop).outcome,
              MailDelivery::Outcome::GiveUp);
}

// The request only queues the mail; the mail server is down, the service restarts, the mail
// server comes back, and the code arrives and works.
class MailOutboxTest : public ::testing::TestWithParam<QString>
{
};

TEST_P(MailOutboxTest, SurvivesARestartAndAMailServerThatIsDown)
{
    ServerHarness h(GetParam(), false);
    // The port is only reserved here; the peer starts listening on it after the restart, so every
    // attempt before that fails.
    const quint16 smtpPort = freePort();
    MailSender::Settings sending;
    // Short retry delays (50 ms first, at most 200 ms) let the 300 ms wait below cover several
    // failed attempts.
    sending.firstRetryMs = 50;
    sending.longestRetryMs = 200;
    // This restarts the server with a CurlSmtpTransport in place of the recording mailer; after it
    // h.mailer is null, so signUp cannot be used in this test.
    h.mailThroughOutbox(peerSettings(smtpPort), sending);

    const QString email = QStringLiteral("outbox@example.com");
    const HttpAnswer reg = h.post("/auth/register", {{"displayName", "O"}, {"email", email}, {"password", "password1"}});
    ASSERT_EQ(reg.status, 200) << reg.body.toStdString();
    EXPECT_TRUE(reg.json()["devCode"].isNull());
    QTest::qWait(300); // a few failed attempts
    // The mail is still queued after the failures; it was neither dropped nor counted as sent.
    EXPECT_TRUE(h.server->storage().nextMailDue().has_value());

    // The restart reopens the same database without wiping it, so the queued mail can only survive
    // if it was stored there.
    h.restart();
    std::promise<quint16> listening;
    std::future<SmtpPeerLog> peer =
        std::async(std::launch::async, [&] { return runSmtpPeer(smtpPort, listening, 15000); });
    // The peer listens on the fixed smtpPort the outbox already targets. Waiting here means the
    // peer is bound before this thread blocks on its log.
    listening.get_future().wait();
    const SmtpPeerLog log = peer.get();
    ASSERT_TRUE(log.commands.contains("RCPT TO:<" + email.toUtf8() + ">"));
    // The code is taken from the mail body as delivered, the only place it appears when devMode is
    // off.
    const QRegularExpressionMatch code = QRegularExpression("code is ([0-9]+)").match(QString::fromUtf8(log.data));
    ASSERT_TRUE(code.hasMatch());
    const HttpAnswer verified = h.post("/auth/verify-email", {{"email", email}, {"code", code.captured(1)}});
    EXPECT_EQ(verified.status, 200) << verified.body.toStdString();
    // qWaitFor runs the event loop for up to 5 s, until the outbox holds no due mail, i.e. the
    // sent mail was removed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !h.server->storage().nextMailDue(); }, 5000));
}

// Runs the outbox test once per backend that serverBackends() reports, named after it ("sqlite",
// "postgres").
INSTANTIATE_TEST_SUITE_P(Backends, MailOutboxTest, ::testing::ValuesIn(serverBackends().toVector()),
                         [](const auto &info) { return info.param.toStdString(); });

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
    // TLS is set up before listen, so the listener is opened with the certificate in place.
    h.server->http().useTls(certificate, QSslKey(&keyFile, QSsl::Rsa, QSsl::Pem));
    // Port 0 lets the system pick a port; 0 returned means listening failed.
    const quint16 port = h.server->http().listen(QHostAddress::LocalHost, 0);
    ASSERT_NE(port, 0);

    QNetworkAccessManager network;
    QNetworkRequest request(QUrl(QStringLiteral("https://127.0.0.1:%1/api/v1/me").arg(port)));
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    // Trusting only this certificate as a CA makes the self-signed certificate pass verification.
    tls.setCaCertificates({certificate});
    request.setSslConfiguration(tls);
    QNetworkReply *reply = network.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    // /me without a token is answered 401; getting any status at all proves the TLS handshake
    // worked.
    EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 401) << reply->errorString().toStdString();
    EXPECT_TRUE(reply->readAll().contains("unauthorized"));
    EXPECT_EQ(reply->rawHeader("Strict-Transport-Security"), "max-age=31536000");
    delete reply;
}

} // namespace
