// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTcpServer>

#include <functional>

// A listening socket that hands each accepted descriptor to the front, which wraps it (in TLS
// when serving HTTPS) and counts it before reading anything. When the process runs out of
// descriptors, accepting pauses briefly and resumes instead of failing for good or spinning.
class HttpListener final : public QTcpServer
{
    Q_OBJECT
public:
    explicit HttpListener(std::function<void(qintptr)> onConnection, QObject *parent = nullptr);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void backOff();

    std::function<void(qintptr)> m_onConnection;
    int m_backoffMs = 0;
};
