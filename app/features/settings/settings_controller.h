// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sync/sync_state.h"
#include "time/instant.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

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
    // Whether the device can verify the user; the biometric rows show only once it said yes.
    Q_PROPERTY(bool biometricsAvailable READ biometricsAvailable NOTIFY biometricsAvailableChanged)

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
    [[nodiscard]] bool biometricsAvailable() const { return m_biometricsAvailable; }

    // Ends in signedOut(), or in refused() when unsynced changes would be lost and `force` is off.
    Q_INVOKABLE void signOut(bool force);
    // Each asks for the user's verification first; a refusal is shown as a toast and the
    // session, which the switch follows, stays as it was.
    Q_INVOKABLE void setAppLock(bool on);
    Q_INVOKABLE void disableBiometric();

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void changed();
    void signedOut();
    void refused();
    void biometricsAvailableChanged();

private:
    [[nodiscard]] SyncCard card() const;
    QCoro::Task<> probeBiometrics();
    // Runs a session call and shows its ApiException, if any, as an error toast.
    void runShowingFailure(QCoro::Task<> call);

    QPointer<AppContext> m_context;
    bool m_busy = false;
    bool m_biometricsAvailable = false;
};
