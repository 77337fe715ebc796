// SPDX-License-Identifier: GPL-3.0-or-later
#include "mail/curl_smtp_transport.h"

#include <QDateTime>
#include <QUuid>

#include <curl/curl.h>

#include <cstring>
#include <mutex>

namespace {

// Seconds libcurl may take to connect, and for the whole exchange including the upload.
constexpr long kConnectTimeoutS = 15;
constexpr long kTransferTimeoutS = 60;

// Rejects empty addresses and any with CR, LF or angle brackets, since these could end the
// envelope's <...> or the header line the address is written into.
bool safeAddress(const QString &address)
{
    return !address.isEmpty() && !address.contains(QLatin1Char('\r')) && !address.contains(QLatin1Char('\n'))
        && !address.contains(QLatin1Char('<')) && !address.contains(QLatin1Char('>'));
}

// Feeds the message to libcurl's upload.
struct Upload {
    QByteArray bytes;
    qsizetype at = 0;
};

// libcurl's read callback copies at most size*count bytes from where the last call stopped;
// returning 0 once everything is sent ends the upload.
size_t readMessage(char *into, size_t size, size_t count, void *user)
{
    auto *upload = static_cast<Upload *>(user);
    const size_t room = size * count;
    const size_t left = static_cast<size_t>(upload->bytes.size() - upload->at);
    const size_t n = std::min(room, left);
    std::memcpy(into, upload->bytes.constData() + upload->at, n);
    upload->at += static_cast<qsizetype>(n);
    return n;
}

// Called again and again during the transfer, because deliver() turns progress reporting on.
int progress(void *user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    // Non-zero aborts the transfer: the service is shutting down.
    return static_cast<const std::atomic_bool *>(user)->load() ? 1 : 0;
}

// curl_global_init must run once in the process before any easy handle is made; the once_flag
// makes concurrent constructors share a single call.
void initialiseOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

CurlSmtpTransport::CurlSmtpTransport(SmtpSettings settings) : m_settings(std::move(settings))
{
    initialiseOnce();
}

QByteArray CurlSmtpTransport::messageText(const QString &from, const OutboxMail &mail)
{
    QByteArray body = mail.text.toUtf8();
    // Normalizes line ends by first folding CRLF to LF and then turning every LF into CRLF, so
    // "a\r\nb\nc" becomes "a\r\nb\r\nc" with no doubled CR.
    body.replace("\r\n", "\n").replace('\n', "\r\n");
    // The subject goes as a base64 encoded word so any Unicode text fits a header line, and a new
    // UUID makes each Message-ID unique.
    return "From: " + from.toUtf8() + "\r\nTo: " + mail.recipient.toUtf8() + "\r\nSubject: =?UTF-8?B?"
        + mail.subject.toUtf8().toBase64() + "?=\r\nDate: "
        + QDateTime::currentDateTimeUtc().toString(Qt::RFC2822Date).toLatin1() + "\r\nMessage-ID: <"
        + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + "@kovani>"
        + "\r\nMIME-Version: 1.0\r\nContent-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: 8bit\r\n\r\n"
        + body + "\r\n";
}

MailDelivery CurlSmtpTransport::deliver(const OutboxMail &mail, const std::atomic_bool &stop)
{
    // A header cannot be smuggled in through an address.
    if (!safeAddress(mail.recipient) || !safeAddress(m_settings.sender))
        return {MailDelivery::Outcome::GiveUp, QStringLiteral("the address is not usable")};
    CURL *curl = curl_easy_init();
    if (!curl)
        return {MailDelivery::Outcome::Retry, QStringLiteral("libcurl could not start")};
    // Tls speaks TLS from the first byte with the smtps scheme; StartTls uses plain smtp and is
    // upgraded below.
    const bool implicitTls = m_settings.security == SmtpSettings::Security::Tls;
    const QByteArray url = (implicitTls ? "smtps://" : "smtp://") + m_settings.host.toUtf8() + ':'
        + QByteArray::number(m_settings.port) + "/kovani";
    const QByteArray from = '<' + m_settings.sender.toUtf8() + '>';
    const QByteArray to = '<' + mail.recipient.toUtf8() + '>';
    const QByteArray user = m_settings.user.toUtf8();
    const QByteArray password = m_settings.password.toUtf8();
    Upload upload{messageText(m_settings.sender, mail), 0};
    curl_slist *recipients = curl_slist_append(nullptr, to.constData());

    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    // Limits the URL to the two SMTP schemes.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // With CURLUSESSL_ALL, the transfer fails rather than going on unencrypted when the server
    // does not offer STARTTLS.
    if (m_settings.security == SmtpSettings::Security::StartTls)
        curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    if (!user.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
        // Sends the first AUTH response together with the command, which saves a round trip.
        curl_easy_setopt(curl, CURLOPT_SASL_IR, 1L);
    }
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, readMessage);
    curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutS);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTransferTimeoutS);
    // Stops libcurl from using signals for its timeouts, which is needed when it runs on a worker
    // thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Progress reporting must be on for the callback to run, and the callback is what lets the
    // stop flag abort a transfer under way.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stop);

    const CURLcode result = curl_easy_perform(curl);
    long reply = 0;
    // reply stays 0 when no SMTP reply arrived, for example on a failed connect, and such a case
    // counts as retryable.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply);
    // The handle refers to the recipient list until perform returns, so the list is freed only
    // after that.
    curl_slist_free_all(recipients);
    curl_easy_cleanup(curl);
    if (result == CURLE_OK)
        return {MailDelivery::Outcome::Sent, {}};
    const QString detail = QStringLiteral("%1 (reply %2)").arg(QString::fromUtf8(curl_easy_strerror(result))).arg(reply);
    // The server refused the mailbox or the address for good; anything else may pass later.
    const bool refused = reply == 501 || (reply >= 550 && reply <= 553);
    // For example, a 550 reply makes the sender give up, while a 421 reply or a timeout means
    // retry later.
    return {refused ? MailDelivery::Outcome::GiveUp : MailDelivery::Outcome::Retry, detail};
}
