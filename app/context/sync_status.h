// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sync/sync_state.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

class SyncService;

// The top bar's view of sync: the state with its label, icon and tooltip, and "sync now",
// which does nothing while a cycle is running.
class SyncStatus : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by the application")
    Q_PROPERTY(State state READ state NOTIFY changed)
    Q_PROPERTY(QString label READ label NOTIFY changed)
    Q_PROPERTY(QString icon READ icon NOTIFY changed)
    Q_PROPERTY(QString tooltip READ tooltip NOTIFY changed)
    Q_PROPERTY(QString lastError READ lastError NOTIFY changed)
    Q_PROPERTY(bool tappable READ tappable NOTIFY changed)

public:
    // The order of the sync service's states.
    enum State { Idle, Syncing, Offline, Error };
    Q_ENUM(State)

    struct Badge
    {
        QString label;
        QString icon; // empty: a spinner takes its place
        QString tooltip;
        bool tappable;
    };
    [[nodiscard]] static Badge badgeFor(SyncState state, const std::optional<QString> &lastError);

    explicit SyncStatus(SyncService *sync, QObject *parent = nullptr);

    [[nodiscard]] State state() const;
    [[nodiscard]] QString label() const { return badge().label; }
    [[nodiscard]] QString icon() const { return badge().icon; }
    [[nodiscard]] QString tooltip() const { return badge().tooltip; }
    [[nodiscard]] QString lastError() const;
    [[nodiscard]] bool tappable() const { return badge().tappable; }

    Q_INVOKABLE void syncNow();

Q_SIGNALS:
    void changed();

private:
    [[nodiscard]] Badge badge() const;

    SyncService *m_sync;
};
