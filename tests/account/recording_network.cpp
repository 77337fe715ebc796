// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording_network.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QNetworkReply>

#include <gtest/gtest.h>

QNetworkReply *RecordingNetwork::createRequest(Operation op, const QNetworkRequest &request, QIODevice *outgoing)
{
    // Only a custom operation is recorded with its verb. Any standard operation is recorded as
    // "?", so expected strings such as "GET /me" require the client to send every request as a
    // custom verb.
    const QString verb = op == CustomOperation
                             ? QString::fromLatin1(request.attribute(QNetworkRequest::CustomVerbAttribute).toByteArray())
                             : QStringLiteral("?");
    QString path = request.url().path();
    // Everything up to the API prefix is dropped. For example, "/api/v1/me" loses its first seven
    // characters and becomes "/me".
    path.remove(0, path.indexOf(QLatin1String("/api/v1")) + 7);
    m_requests.append(verb + QLatin1Char(' ') + path);
    QNetworkReply *reply = QNetworkAccessManager::createRequest(op, request, outgoing);
    ++m_inFlight;
    // The counter rises when a request is created and falls when its reply finishes. The manager
    // is the context object, so the lambda is dropped if the manager goes first.
    connect(reply, &QNetworkReply::finished, this, [this] { --m_inFlight; });
    return reply;
}

void RecordingNetwork::settle()
{
    const QDeadlineTimer deadline(30000);
    // Several rounds: a finished request may resume a coroutine that sends the next one.
    for (int quiet = 0; quiet < 3 && !deadline.hasExpired();) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Three quiet rounds of 20 ms in a row are needed, and any request still in flight resets
        // the count. The whole wait is capped at 30 seconds.
        quiet = m_inFlight == 0 ? quiet + 1 : 0;
    }
    EXPECT_EQ(m_inFlight, 0) << "requests still in flight";
}
