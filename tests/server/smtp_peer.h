// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayList>

#include <future>

// What a small SMTP peer was told in one conversation.
struct SmtpPeerLog {
    QByteArrayList commands;
    QByteArray data; // the message after DATA, one "\n" per line, as sent (dots still doubled)
};

// Speaks just enough SMTP for one message, with blocking calls on the caller's thread (run it
// with std::async). Listens on `port` (0: any free one) and reports it through `listening`;
// gives up after `waitMs` without a client.
SmtpPeerLog runSmtpPeer(quint16 port, std::promise<quint16> &listening, int waitMs = 10000);
