// SPDX-License-Identifier: GPL-3.0-or-later
#include "account_session.h"

#include "account/auth_store.h"

#include <QStringList>

// Turns the auth store into the properties screens read: status, name, e-mail, initials and an
// avatar address. The constructor relays every store change as changed(). While a photo exists or
// has just gone, it also bumps a version counter that makes the avatar address differ, so image
// caches fetch again. m_hadAvatar remembers the previous state, so removing the photo still bumps
// the version once. The readers pull from the store on each call, and the user fields read empty
// when there is no user.
AccountSession::AccountSession(AuthStore *store, QObject *parent) : QObject(parent), m_store(store)
{
    connect(store, &AuthStore::changed, this, [this] {
        // Every change may carry a new photo; a new address makes image caches fetch it again.
        if (m_store->hasAvatar() || m_hadAvatar)
            ++m_avatarVersion;
        m_hadAvatar = m_store->hasAvatar();
        Q_EMIT changed();
    });
    // Seeded once the connection is made, so the first change compares against the state at
    // construction.
    m_hadAvatar = store->hasAvatar();
}

AccountSession::Status AccountSession::status() const
{
    switch (m_store->status()) {
    case AuthStatus::loading:
        return Loading;
    case AuthStatus::signedOut:
        return SignedOut;
    case AuthStatus::signedIn:
        break;
    }
    return SignedIn;
}

bool AccountSession::sessionExpired() const { return m_store->sessionExpired(); }
bool AccountSession::biometricLogin() const { return m_store->biometricLogin(); }
bool AccountSession::appLockEnabled() const { return m_store->appLockEnabled(); }

QString AccountSession::displayName() const
{
    return m_store->user() ? m_store->user()->displayName : QString();
}

QString AccountSession::email() const
{
    return m_store->user() ? m_store->user()->email : QString();
}

QString AccountSession::initials() const
{
    return initialsOf(displayName(), email());
}

QString AccountSession::avatarSource() const
{
    if (!m_store->hasAvatar())
        return {};
    return QStringLiteral("image://kovani/avatar/%1").arg(m_avatarVersion);
}

QString AccountSession::initialsOf(const QString &name, const QString &email)
{
    const QStringList words = name.simplified().split(u' ', Qt::SkipEmptyParts);
    QString out;
    if (!words.isEmpty())
        out += words.first().left(1);
    if (words.size() > 1)
        out += words.last().left(1);
    if (out.isEmpty())
        out = email.trimmed().left(1);
    return out.toUpper();
}
