// SPDX-License-Identifier: GPL-3.0-or-later
#include "smtp_peer.h"

#include <QTcpServer>
#include <QTcpSocket>

SmtpPeerLog runSmtpPeer(quint16 port, std::promise<quint16> &listening, int waitMs)
{
    SmtpPeerLog log;
    QTcpServer server;
    // Port 0 lets the system choose a port. The promise hands the port actually bound to the
    // caller, so a client can be pointed at it.
    server.listen(QHostAddress::LocalHost, port);
    listening.set_value(server.serverPort());
    // Only one connection is served; with no client within waitMs the empty log comes back.
    if (!server.waitForNewConnection(waitMs))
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
        // chopped(2) drops the CRLF. After a 5-second silence readLine gives an empty array, which
        // ends the conversation below.
        return socket->readLine().chopped(2);
    };
    reply("220 peer ready");
    for (;;) {
        const QByteArray line = readLine();
        if (line.isEmpty())
            break;
        log.commands.append(line);
        // EHLO gets a two-line reply that advertises AUTH PLAIN, so the client authenticates, and
        // every AUTH PLAIN is accepted.
        if (line.startsWith("EHLO")) {
            reply("250-peer");
            reply("250 AUTH PLAIN");
        } else if (line.startsWith("AUTH PLAIN")) {
            reply("235 accepted");
        } else if (line == "DATA") {
            reply("354 go on");
            // Message lines are gathered until the lone "." or a read timeout; doubled leading
            // dots are kept as sent.
            for (QByteArray l = readLine(); l != "." && !l.isNull(); l = readLine())
                log.data += l + "\n";
            reply("250 queued");
        } else if (line == "QUIT") {
            reply("221 bye");
            break;
        } else {
            // Any other command, such as MAIL FROM or RCPT TO, just gets 250.
            reply("250 ok");
        }
    }
    return log;
}
