// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sync/sync_state.h"
#include "time/instant.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

class AppContext;

// The account page's state and actions: the sync card's wording, the theme choice and signing
// out, which refuses while changes have not reached the service unless forced.
class SettingsController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(int themeMode READ themeMode WRITE setThemeMode NOTIFY changed)
    Q_PROPERTY(QString syncTitle READ syncTitle NOTIFY changed)
    Q_PROPERTY(QString syncDetail READ syncDetail NOTIFY changed)
    Q_PROPERTY(QString syncIcon READ syncIcon NOTIFY changed)
    Q_PROPERTY(int syncTone READ syncTone NOTIFY changed)
    Q_PROPERTY(bool syncing READ syncing NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)

public:
    // Which finance colour the sync card's icon takes.
    enum Tone { Income, Primary, Warning, Expense };
    Q_ENUM(Tone)

    struct SyncCard
    {
        QString icon;
        Tone tone;
        QString title;
        QString detail;
    };
    // `lastSyncLocal` is the local hour and minute of the last sync, empty when there was none.
    [[nodiscard]] static SyncCard syncCardFor(SyncState state, const QString &lastSyncLocal,
                                              const std::optional<QString> &lastError);

    explicit SettingsController(QObject *parent = nullptr);

    [[nodiscard]] int themeMode() const;
    void setThemeMode(int mode);
    [[nodiscard]] QString syncTitle() const { return card().title; }
    [[nodiscard]] QString syncDetail() const { return card().detail; }
    [[nodiscard]] QString syncIcon() const { return card().icon; }
    [[nodiscard]] int syncTone() const { return card().tone; }
    [[nodiscard]] bool syncing() const;
    [[nodiscard]] bool busy() const { return m_busy; }

    // Ends in signedOut(), or in refused() when unsynced changes would be lost and `force` is off.
    Q_INVOKABLE void signOut(bool force);

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void changed();
    void signedOut();
    void refused();

private:
    [[nodiscard]] SyncCard card() const;

    QPointer<AppContext> m_context;
    bool m_busy = false;
};
