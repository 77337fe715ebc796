// SPDX-License-Identifier: GPL-3.0-or-later
#include "single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>

namespace {
constexpr int kConnectMs = 500;
constexpr int kWriteMs = 2000;
} // namespace

SingleInstance::SingleInstance(const QString &key, QObject *parent) : QObject(parent)
{
    // Named after the user and the key, hashed so any text makes a valid socket name.
    const QByteArray id = (QDir::homePath() + u'\n' + key).toUtf8();
    m_name = QStringLiteral("kovani-") + QString::fromLatin1(QCryptographicHash::hash(id, QCryptographicHash::Sha256).toHex().left(24));
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::accept);
}

QStringList SingleInstance::linksIn(const QStringList &arguments)
{
    QStringList links;
    for (const QString &argument : arguments) {
        if (argument.startsWith(QLatin1String("kovani:"), Qt::CaseInsensitive))
            links << argument;
    }
    return links;
}

bool SingleInstance::handOffOrListen(const QStringList &links)
{
    QLocalSocket peer;
    peer.connectToServer(m_name);
    if (peer.waitForConnected(kConnectMs)) {
        QByteArray message;
        for (const QString &link : links)
            message += link.toUtf8().replace('\n', ' ') + '\n';
        // An empty message still tells the running program that it was started again.
        peer.write(message.isEmpty() ? QByteArray("\n") : message);
        peer.waitForBytesWritten(kWriteMs);
        peer.disconnectFromServer();
        return true;
    }
    // Nobody answered: a socket left by a program that crashed is taken over.
    QLocalServer::removeServer(m_name);
    m_server.listen(m_name);
    return false;
}

void SingleInstance::accept()
{
    while (QLocalSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        Q_EMIT activated();
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->bytesAvailable() > kMaxMessageBytes) {
                socket->abort();
                return;
            }
            while (socket->canReadLine()) {
                const QString link = QString::fromUtf8(socket->readLine()).trimmed();
                if (!link.isEmpty())
                    Q_EMIT linkReceived(link);
            }
        });
    }
}
