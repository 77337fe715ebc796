// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QTcpSocket>

// One connection to a server in this process, byte by byte: the server's events run while
// the test waits.
class RawClient
{
public:
    // `from` picks the loopback address the connection comes from (127.0.0.x).
    explicit RawClient(quint16 port, const QHostAddress &from = QHostAddress::LocalHost);

    void send(const QByteArray &bytes);
    // Waits until the server closed the connection; false when it is still open after `ms`.
    bool waitClosed(int ms = 5000);
    // Waits until what was received contains `text`.
    bool waitFor(const QByteArray &text, int ms = 5000);
    [[nodiscard]] const QByteArray &received();
    [[nodiscard]] bool connected() const { return m_connected; }

private:
    void take();

    QTcpSocket m_socket;
    QByteArray m_received;
    bool m_connected = false;
};

// The statuses of the answers in a stream of answers, in order (interim 100 answers included).
[[nodiscard]] QList<int> statusesIn(QByteArray stream);
// A field of the first answer in the stream, or empty.
[[nodiscard]] QByteArray fieldOfFirst(const QByteArray &stream, const QByteArray &name);
