// SPDX-License-Identifier: GPL-3.0-or-later
#include "mail/smtp_mailer.h"

#include <QDateTime>
#include <QSslSocket>
#include <QUuid>

#include <cstdio>

namespace {

// Every wait below (connect, handshake, each write and each read) gives up after 15 seconds.
constexpr int kTimeoutMs = 15000;

// One SMTP conversation over a socket; every step either gets the expected reply or ends it.
class SmtpConversation
{
public:
    explicit SmtpConversation(QSslSocket &socket) : m_socket(socket) {}

    // Reads one (possibly multi-line) reply and checks its code.
    bool expect(int code)
    {
        // A server reply may span several lines, e.g. "250-SIZE" then "250 OK"; a fourth character
        // of '-' marks a continuation, so only the last line's code is compared.
        for (;;) {
            while (!m_socket.canReadLine()) {
                // Each wait for more data has its own timeout, so a reply that trickles in can
                // take longer than 15 seconds in all.
                if (!m_socket.waitForReadyRead(kTimeoutMs))
                    return false;
            }
            const QByteArray line = m_socket.readLine();
            // A line too short to hold a code and its separator ends the conversation as a
            // failure.
            if (line.size() < 4)
                return false;
            if (line.at(3) == '-')
                continue;
            return line.left(3).toInt() == code;
        }
    }
    // Sends one command line with its CRLF ending and reads the reply; fails on a write timeout or
    // on any other reply code.
    bool command(const QByteArray &line, int code)
    {
        m_socket.write(line + "\r\n");
        return m_socket.waitForBytesWritten(kTimeoutMs) && expect(code);
    }

private:
    QSslSocket &m_socket;
};

QByteArray messageText(const SmtpSettings &s, const QString &to, const QString &subject, const QString &text)
{
    // Line endings are first all made LF and then all CRLF, so "a\r\nb\nc" becomes "a\r\nb\r\nc"
    // without doubling the carriage returns.
    QByteArray body = text.toUtf8();
    body.replace("\r\n", "\n").replace('\n', "\r\n");
    // A line that starts with a dot would end the message early.
    if (body.startsWith('.'))
        body.prepend('.');
    // After the first line, a dot that starts any line is doubled too, so a line ".x" is sent as
    // "..x".
    body.replace("\r\n.", "\r\n..");
    // The subject goes out as a base64 UTF-8 encoded word so non-ASCII text survives the header;
    // the final "\r\n." plus the CRLF that command() appends forms the end-of-data marker.
    return "From: " + s.sender.toUtf8() + "\r\nTo: " + to.toUtf8() + "\r\nSubject: =?UTF-8?B?" + subject.toUtf8().toBase64()
        + "?=\r\nDate: " + QDateTime::currentDateTimeUtc().toString(Qt::RFC2822Date).toLatin1()
        + "\r\nMessage-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + "@kovani>"
        + "\r\nMIME-Version: 1.0\r\nContent-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: 8bit\r\n\r\n"
        + body + "\r\n.";
}

// CR or LF would let an address add its own commands or headers, and angle brackets would break
// the <...> around it in MAIL FROM and RCPT TO.
bool safeAddress(const QString &address)
{
    return !address.isEmpty() && !address.contains(QLatin1Char('\r')) && !address.contains(QLatin1Char('\n'))
        && !address.contains(QLatin1Char('<')) && !address.contains(QLatin1Char('>'));
}

} // namespace

SmtpMailer::SmtpMailer(SmtpSettings settings) : m_settings(std::move(settings)) {}

bool SmtpMailer::send(const QString &to, const QString &subject, const QString &text)
{
    // Both addresses go into SMTP commands and headers, so both must pass before any connection is
    // made.
    if (!safeAddress(to) || !safeAddress(m_settings.sender))
        return false;
    QSslSocket socket;
    SmtpConversation smtp(socket);
    // Tls is encrypted from the first byte; StartTls and None both start in plain text.
    if (m_settings.security == SmtpSettings::Security::Tls) {
        socket.connectToHostEncrypted(m_settings.host, m_settings.port);
        if (!socket.waitForEncrypted(kTimeoutMs))
            return false;
    } else {
        socket.connectToHost(m_settings.host, m_settings.port);
        if (!socket.waitForConnected(kTimeoutMs))
            return false;
    }
    bool ok = smtp.expect(220) && smtp.command("EHLO kovani", 250);
    if (ok && m_settings.security == SmtpSettings::Security::StartTls) {
        ok = smtp.command("STARTTLS", 220);
        if (ok) {
            // The handshake starts on the same socket after STARTTLS's 220, and EHLO is sent again
            // because capabilities announced before encryption no longer count.
            socket.startClientEncryption();
            ok = socket.waitForEncrypted(kTimeoutMs) && smtp.command("EHLO kovani", 250);
        }
    }
    if (ok && !m_settings.user.isEmpty()) {
        // AUTH PLAIN carries an empty authorisation identity, then the user and the password, each
        // preceded by a NUL byte, all in base64.
        const QByteArray plain = '\0' + m_settings.user.toUtf8() + '\0' + m_settings.password.toUtf8();
        ok = smtp.command("AUTH PLAIN " + plain.toBase64(), 235);
    }
    ok = ok && smtp.command("MAIL FROM:<" + m_settings.sender.toUtf8() + ">", 250)
        && smtp.command("RCPT TO:<" + to.toUtf8() + ">", 250) && smtp.command("DATA", 354)
        && smtp.command(messageText(m_settings, to, subject, text), 250);
    // QUIT's reply is ignored because the message was already accepted with 250 after DATA; on
    // failure only the host is logged, not the recipient or text.
    if (ok)
        (void)smtp.command("QUIT", 221);
    else
        std::fprintf(stderr, "kovani-server: could not send an e-mail through %s\n", qPrintable(m_settings.host));
    socket.disconnectFromHost();
    return ok;
}
