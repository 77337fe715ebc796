// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_context.h"

#include "account_session.h"
#include "app_services/app_services.h"
#include "avatar_image_provider.h"
#include "build_settings.h"
#include "controls/links.h"
#include "controls/toast_center.h"
#include "finance/finance_store.h"
#include "overview_prefs/dismissed_subscriptions.h"
#include "overview_prefs/glance_prefs.h"
#include "security/app_lock_gate.h"
#include "sync_status.h"
#include "theme/app_theme.h"
#include "time/clock.h"

#include <QQmlEngine>

namespace {
// Key of the engine property that holds the context; installInto writes it and of() reads it, so
// both must use this same name.
constexpr const char *kContextProperty = "kovaniAppContext";
}

AppContext::AppContext(AppServices &services, AppLockGate &lock, AppTheme &theme, QStringList arguments,
                       QObject *parent)
    : QObject(parent), m_services(services), m_lock(lock), m_theme(theme),
      m_session(new AccountSession(&services.auth(), this)), m_sync(new SyncStatus(&services.sync(), this)),
      m_toasts(new ToastCenter(this)), m_build(new BuildSettings(this)), m_arguments(std::move(arguments)),
      m_dismissed(new DismissedSubscriptions(services.store().preferences(), this)),
      m_glancePrefs(new GlancePrefs(services.store().preferences(), this))
{
    m_dismissed->init();
    m_glancePrefs->init();
    // Made here rather than in the initialiser list, because m_links is declared before m_build
    // and would otherwise read m_build before it exists.
    m_links = new Links(m_toasts, m_build->supportEmail(), this);
    // The theme follows the setting kept with the ledger, so a change applies at once.
    FinanceStore &store = services.store();
    connect(&store, &FinanceStore::changed, this, [this, &store] {
        // Passes the stored mode on every ledger change, whether or not the mode itself changed.
        m_theme.setMode(static_cast<int>(store.themeMode()));
        Q_EMIT ledgerChanged();
    });
}

AppContext::~AppContext() = default;

void AppContext::installInto(QQmlEngine &engine)
{
    engine.setProperty(kContextProperty, QVariant::fromValue(static_cast<QObject *>(this)));
    // C++ ownership stops the QML engine's garbage collector from deleting these objects once QML
    // holds references to them.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    QQmlEngine::setObjectOwnership(&m_theme, QQmlEngine::CppOwnership);
    QQmlEngine::setObjectOwnership(&m_lock, QQmlEngine::CppOwnership);
    engine.addImageProvider(QStringLiteral("kovani"), new AvatarImageProvider(&m_services.auth()));
}

AppContext *AppContext::of(QQmlEngine *engine)
{
    // qobject_cast gives null when the property is unset or holds another type, so callers only
    // need a null check.
    return engine ? qobject_cast<AppContext *>(engine->property(kContextProperty).value<QObject *>()) : nullptr;
}

AppTheme *AppContext::themeOf(QQmlEngine *engine)
{
    AppContext *context = of(engine);
    return context ? &context->theme() : nullptr;
}

QObject *AppContext::lock() const
{
    return &m_lock;
}

bool AppContext::hasWallet() const
{
    return m_services.store().hasWallet();
}

QDateTime AppContext::now() const
{
    return m_services.store().clock().now().toLocal();
}

void AppContext::signOut(bool force)
{
    auto task = m_services.signOut(force);
    // The task is started and not awaited; its outcome reaches screens through the session's
    // properties.
    Q_UNUSED(task);
}
