// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocalServer>
#include <QObject>
#include <QStringList>

// One running program per user: a second start hands its kovani:// links to the first one over a
// local socket that only this user can reach, and ends. The first one hears them as
// linkReceived().
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    // `key` tells programs apart that must not share (another data folder, tests).
    explicit SingleInstance(const QString &key, QObject *parent = nullptr);

    // True when another instance took `links` (nothing more to do here); false when this
    // process is the first, from now on listening for later starts.
    bool handOffOrListen(const QStringList &links);

    [[nodiscard]] const QString &socketName() const { return m_name; }
    // The program's own arguments that are links of our scheme.
    [[nodiscard]] static QStringList linksIn(const QStringList &arguments);

    // A message from a later start is at most this long; anything longer is dropped.
    static constexpr qint64 kMaxMessageBytes = 256 * 1024;

Q_SIGNALS:
    // Another start reached this one (bring the window forward).
    void activated();
    void linkReceived(const QString &link);

private:
    void accept();

    QString m_name;
    QLocalServer m_server;
};
