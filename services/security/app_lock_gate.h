// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "time/instant.h"

#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class AuthStore;
class Clock;

// Decides when the signed-in interface is covered by the lock screen: at start or sign-in while
// the lock is on, and after the program was hidden for the lock delay. One prompt at a time.
// The application wires its state changes to onApplicationStateChanged.
class AppLockGate : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool locked READ locked NOTIFY changed)
    Q_PROPERTY(bool unlocking READ unlocking NOTIFY changed)
    Q_PROPERTY(QString lockError READ lockError NOTIFY changed)

public:
    static constexpr qint64 kDefaultDelayUs = 30'000'000;

    // `auth` and `clock` must outlive the gate. When the lock applies already, the prompt opens
    // on the next turn of the event loop, over the lock screen.
    AppLockGate(AuthStore *auth, const Clock *clock, QObject *parent = nullptr, qint64 lockDelayUs = kDefaultDelayUs);

    [[nodiscard]] bool locked() const { return m_locked; }
    [[nodiscard]] bool unlocking() const { return m_unlocking; }
    // Empty unless the last prompt failed.
    [[nodiscard]] const QString &lockError() const { return m_lockError; }

public Q_SLOTS:
    // Hidden and suspended count as hidden; visible again, focused or not, as resumed. Losing
    // the focus alone changes nothing.
    void onApplicationStateChanged(Qt::ApplicationState state);
    void appHidden();
    void appResumed();
    // The lock screen's "Unlock": opens the prompt unless one is open.
    void unlock();

Q_SIGNALS:
    void changed();

private:
    [[nodiscard]] bool shouldLock() const;
    void onAuth();
    void lockAndPrompt();
    QCoro::Task<> runUnlock();

    AuthStore *m_auth;
    const Clock *m_clock;
    qint64 m_delayUs;
    bool m_locked = false;
    bool m_unlocking = false;
    bool m_signedIn = false;
    QString m_lockError;
    std::optional<Instant> m_hiddenSince;
};
