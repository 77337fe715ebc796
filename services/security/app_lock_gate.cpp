// SPDX-License-Identifier: GPL-3.0-or-later
#include "security/app_lock_gate.h"

#include "account/auth_store.h"
#include "time/clock.h"

#include <QPointer>
#include <QTimer>

AppLockGate::AppLockGate(AuthStore *auth, const Clock *clock, QObject *parent, qint64 lockDelayUs)
    : QObject(parent), m_auth(auth), m_clock(clock), m_delayUs(lockDelayUs),
      m_signedIn(auth->status() == AuthStatus::signedIn)
{
    connect(m_auth, &AuthStore::changed, this, &AppLockGate::onAuth);
    if (shouldLock())
        lockAndPrompt();
}

bool AppLockGate::shouldLock() const
{
    return m_auth->appLockEnabled() && m_auth->status() == AuthStatus::signedIn;
}

void AppLockGate::lockAndPrompt()
{
    m_locked = true;
    m_lockError.clear();
    Q_EMIT changed();
    // Queued, so the lock screen is up before the prompt covers it.
    QTimer::singleShot(0, this, &AppLockGate::unlock);
}

void AppLockGate::onAuth()
{
    const bool signedIn = m_auth->status() == AuthStatus::signedIn;
    const bool justSignedIn = signedIn && !m_signedIn;
    m_signedIn = signedIn;
    if (m_locked && !shouldLock()) {
        // Signed out or lock turned off: the sign-in screen or the content takes over, no prompt.
        m_locked = false;
        m_lockError.clear();
        Q_EMIT changed();
    } else if (!m_locked && justSignedIn && shouldLock()) {
        // A sign-in while the lock is on opens the content only after the prompt, as at start.
        lockAndPrompt();
    }
}

void AppLockGate::onApplicationStateChanged(Qt::ApplicationState state)
{
    switch (state) {
    case Qt::ApplicationHidden:
    case Qt::ApplicationSuspended:
        appHidden();
        break;
    case Qt::ApplicationInactive:
    case Qt::ApplicationActive:
        appResumed();
        break;
    }
}

void AppLockGate::appHidden()
{
    if (!m_hiddenSince)
        m_hiddenSince = m_clock->now();
}

void AppLockGate::appResumed()
{
    const std::optional<Instant> since = std::exchange(m_hiddenSince, std::nullopt);
    if (!since || !shouldLock() || m_locked)
        return;
    if (m_clock->now().microseconds() - since->microseconds() >= m_delayUs)
        lockAndPrompt();
}

void AppLockGate::unlock()
{
    if (m_unlocking || !m_locked)
        return;
    runUnlock();
}

QCoro::Task<> AppLockGate::runUnlock()
{
    QPointer<AppLockGate> self(this);
    m_unlocking = true;
    Q_EMIT changed();
    const bool ok = co_await m_auth->confirmBiometric();
    if (!self)
        co_return;
    m_unlocking = false;
    if (m_locked) {
        m_lockError = ok ? QString() : QStringLiteral("Not unlocked. Try again.");
        m_locked = !ok;
    }
    Q_EMIT changed();
}
