// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QTcpServer>

#include <functional>
#include <optional>

class QTcpSocket;

// A small HTTP/1.1 peer on a loopback port for client tests: each request goes to a handler
// that decides the answer, how late it comes, or that no answer comes at all.
class TestHttpPeer : public QObject
{
    Q_OBJECT

public:
    struct Request {
        QByteArray method;
        QByteArray path;
        QHash<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
    };
    struct Answer {
        int status = 200;
        QByteArray body = "{}";
        int delayMs = 0;
        bool silent = false; // never answer
        QByteArray contentType = "application/json";
    };
    using Handler = std::function<Answer(const Request &)>;

    explicit TestHttpPeer(Handler handler, QObject *parent = nullptr);

    // Takes one whole request off the socket once its head and body have arrived; what came
    // before that is kept on the socket for the next call.
    [[nodiscard]] static std::optional<Request> takeRequest(QTcpSocket *socket);

    [[nodiscard]] QString baseAddress() const;
    [[nodiscard]] const QList<Request> &requests() const { return m_requests; }
    [[nodiscard]] int count(const QByteArray &path) const;
    void setHandler(Handler handler) { m_handler = std::move(handler); }

private:
    void serve(QTcpSocket *socket);

    Handler m_handler;
    QTcpServer m_server;
    QList<Request> m_requests;
};
