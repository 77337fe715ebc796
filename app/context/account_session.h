// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class AuthStore;

// What screens show of the account session: the status, who is signed in and the flags the
// sign-in and lock screens react to. Operations that talk to the service live in the forms.
class AccountSession : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by the application")
    Q_PROPERTY(Status status READ status NOTIFY changed)
    Q_PROPERTY(bool sessionExpired READ sessionExpired NOTIFY changed)
    Q_PROPERTY(bool biometricLogin READ biometricLogin NOTIFY changed)
    Q_PROPERTY(bool appLockEnabled READ appLockEnabled NOTIFY changed)
    Q_PROPERTY(QString displayName READ displayName NOTIFY changed)
    Q_PROPERTY(QString email READ email NOTIFY changed)
    Q_PROPERTY(QString initials READ initials NOTIFY changed)
    Q_PROPERTY(QString avatarSource READ avatarSource NOTIFY changed)

public:
    // The session's order: loading, signed out, signed in.
    enum Status { Loading, SignedOut, SignedIn };
    Q_ENUM(Status)

    explicit AccountSession(AuthStore *store, QObject *parent = nullptr);

    [[nodiscard]] AuthStore &store() const { return *m_store; }
    [[nodiscard]] Status status() const;
    [[nodiscard]] bool sessionExpired() const;
    [[nodiscard]] bool biometricLogin() const;
    [[nodiscard]] bool appLockEnabled() const;
    [[nodiscard]] QString displayName() const;
    [[nodiscard]] QString email() const;
    // One or two letters from the name (or the e-mail) for the avatar when there is no photo.
    [[nodiscard]] QString initials() const;
    // An image address of the photo that changes whenever the photo does; empty without one.
    [[nodiscard]] QString avatarSource() const;

    [[nodiscard]] static QString initialsOf(const QString &name, const QString &email);

Q_SIGNALS:
    void changed();

private:
    AuthStore *m_store;
    int m_avatarVersion = 0;
    bool m_hadAvatar = false;
};
