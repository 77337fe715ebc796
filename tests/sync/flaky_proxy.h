// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QNetworkAccessManager>
#include <QObject>
#include <QTcpServer>

#include <functional>
#include <optional>
#include <random>

// Stands between a device and the service: forwards each request, and on a bad day loses the
// answer after the service acted on the request, or sends the request twice.
class FlakyProxy : public QObject
{
    Q_OBJECT

public:
    FlakyProxy(QString target, unsigned seed, QObject *parent = nullptr);

    [[nodiscard]] QString baseAddress() const;
    // Chances out of 100 of losing an answer and of sending a request twice.
    void setFaults(int dropPercent, int replayPercent);
    // Looks at each request first: a status it gives is the answer, and the request never
    // reaches the service (a refusal by the service's front, or a failure on the way).
    using Gate = std::function<std::optional<int>(const QByteArray &path, const QByteArray &body)>;
    void setGate(Gate gate) { m_gate = std::move(gate); }
    [[nodiscard]] int dropped() const { return m_dropped; }
    [[nodiscard]] int replayed() const { return m_replayed; }

private:
    void serve(class QTcpSocket *socket);
    void forward(QTcpSocket *socket, QByteArray method, QByteArray path, QByteArray authorization, QByteArray body,
                 int copiesLeft);

    QString m_target;
    Gate m_gate;
    QTcpServer m_server;
    QNetworkAccessManager m_network;
    std::mt19937 m_random;
    int m_drop = 0;
    int m_replay = 0;
    int m_dropped = 0;
    int m_replayed = 0;
};
