// SPDX-License-Identifier: GPL-3.0-or-later
#include "kovani_app.h"

#include "ledger_opening.h"

#include "account/auth_store.h"
#include "account/device_headers.h"
#include "api/api_address.h"
#include "api/api_client.h"
#include "app_services/app_services.h"
#include "context/app_context.h"
#include "controls/keyboard_activation.h"
#include "finance/finance_store.h"
#include "finance/ledger_session.h"
#include "persistence/data_folder.h"
#include "persistence/memory_preference_store.h"
#include "platform/desktop_notifier.h"
#include "receipts/receipts.h"
#include "reminders/reminders.h"
#include "security/app_lock_gate.h"
#include "security/device_biometrics.h"
#include "security/memory_secret_store.h"
#include "security/secret_store.h"
#include "security/session_file_secret_store.h"
#include "sync/sync_service.h"
#include "theme/app_fonts.h"
#include "theme/app_theme.h"
#include "theme/platform_appearance.h"
#include "time/clock.h"

#include <QNetworkAccessManager>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <qcoro/qcorotask.h>

namespace {
// How long after start the receipts of deleted transactions are looked for.
constexpr int kReceiptCheckDelayMs = 3000;
} // namespace

// Everything the running app owns, kept behind one pointer. Later members use earlier ones (the
// client uses the network, auth uses the client and the vault), and C++ destroys members in
// reverse order, so each user goes before what it uses.
struct KovaniApp::Parts
{
    const Clock &clock = LedgerOpening::clock();
    std::unique_ptr<LedgerSession> ledger;        // the data folder, when not a self-test
    std::unique_ptr<PreferenceStore> memoryPrefs; // self-test only
    std::unique_ptr<FinanceStore> memoryStore;    // self-test only
    // Points into either the ledger or memoryStore; it owns nothing.
    FinanceStore *store = nullptr;
    std::unique_ptr<Receipts> receipts;
    DesktopNotifier notifier;
    std::unique_ptr<Reminders> reminders;
    QNetworkAccessManager network;
    std::unique_ptr<ApiClient> client;
    std::unique_ptr<SecretStore> vault;
    std::unique_ptr<DeviceBiometrics> biometrics;
    std::unique_ptr<AuthStore> auth;
    std::unique_ptr<SyncService> sync;
    std::unique_ptr<AppServices> services;
    std::unique_ptr<AppLockGate> lock;
    AppTheme theme;
    std::unique_ptr<PlatformAppearance> appearance;
    std::unique_ptr<AppContext> context;
    std::unique_ptr<QQmlEngine> engine;
};

// The session file is used only when KOVANI_SESSION_STORE is exactly "file". An empty
// KOVANI_DATA_DIR means the default folder. The only failure is an API address that cannot be
// used.
bool KovaniApp::readOptions(const QStringList &arguments, const QProcessEnvironment &env, Options &options,
                            QString *error)
{
    options.arguments = arguments;
    options.selfTest = arguments.contains(QStringLiteral("--self-test"));
    options.sessionFile = env.value(QStringLiteral("KOVANI_SESSION_STORE")) == QLatin1String("file");
    const QString folder = env.value(QStringLiteral("KOVANI_DATA_DIR"));
    options.dataFolder = folder.isEmpty() ? defaultDataFolder() : folder;
    const ApiAddress::Checked address = ApiAddress::fromEnvironment(env);
    // An empty base means the address was rejected; its error is returned with the variable's name
    // appended.
    if (address.base.isEmpty()) {
        if (error)
            *error = address.error + QStringLiteral(" (KOVANI_API_BASE)");
        return false;
    }
    options.apiBase = address.base;
    return true;
}

std::unique_ptr<KovaniApp> KovaniApp::start(QQuickWindow &window, const Options &options, LedgerOpening *opened,
                                            std::unique_ptr<QQmlEngine> prepared, QString *error)
{
    auto parts = std::make_unique<Parts>();
    AppFonts::load();

    // A self-test keeps everything in memory and creates no receipts, so the receipt check below
    // is skipped.
    if (options.selfTest) {
        parts->memoryPrefs = std::make_unique<MemoryPreferenceStore>();
        parts->memoryStore = FinanceStore::load(parts->memoryPrefs.get(), &parts->clock);
        parts->store = parts->memoryStore.get();
        parts->vault = std::make_unique<MemorySecretStore>();
    } else {
        // A ledger that was already opened is taken over. When there is none, or take() yields
        // nothing, the ledger is opened here.
        if (opened)
            parts->ledger = opened->take();
        if (!parts->ledger)
            parts->ledger = std::make_unique<LedgerSession>(options.dataFolder, &parts->clock);
        // A ledger without a store could not be opened: its error goes to the caller, nothing is
        // started, and all parts built so far are freed with `parts`.
        if (!parts->ledger->store()) {
            if (error)
                *error = parts->ledger->error();
            return nullptr;
        }
        // A warning does not stop the start; it is only logged.
        if (!parts->ledger->warning().isEmpty())
            qWarning().noquote() << "Kovani:" << parts->ledger->warning();
        parts->store = parts->ledger->store();
        // Machines without a credential vault (servers, kiosks, start-up measurements) may keep
        // the session in a file only this user can read, as kovani-cli --session-file does.
        if (options.sessionFile)
            parts->vault = std::make_unique<SessionFileSecretStore>(SessionFileSecretStore::pathIn(options.dataFolder));
        else
            parts->vault = SecretStore::platformDefault();
        parts->receipts = std::make_unique<Receipts>(options.dataFolder);
    }
    FinanceStore &store = *parts->store;
    PreferenceStore *prefs = store.preferences();
    parts->reminders = std::make_unique<Reminders>(prefs, &parts->notifier, &parts->clock);
    // Initialised here; the constructor then gives the reminders their first refresh.
    parts->reminders->init();
    // The check is scheduled only when the receipts initialise, a wallet exists and at least one
    // receipt is on disk.
    if (parts->receipts && parts->receipts->init() && store.hasWallet() && !parts->receipts->ids().isEmpty()) {
        // Receipts of transactions that are gone are cleaned up a while after the first screen
        // is up: the check reads every transaction, which the first screen does not need.
        // Only the ids that have a receipt are looked for, so a large ledger costs one pass.
        QTimer::singleShot(kReceiptCheckDelayMs, parts->receipts.get(),
                           [receipts = parts->receipts.get(), ledger = parts->store] {
            // The receipts object is the timer's context, so the check does not run if it is
            // destroyed within the 3 seconds.
            const QSet<QString> &withReceipt = receipts->ids();
            QSet<QString> keep;
            // `keep` collects the ids that have a receipt and still have a transaction; prune()
            // gets only those.
            for (const Transaction &t : ledger->transactionRecords()) {
                if (withReceipt.contains(t.id))
                    keep.insert(t.id);
            }
            receipts->prune(keep);
        });
    }

    // The device headers are read from the store's preferences.
    parts->client = std::make_unique<ApiClient>(&parts->network, options.apiBase, DeviceHeaders::provider(*prefs));
    parts->biometrics = DeviceBiometrics::platformDefault();
    parts->auth = std::make_unique<AuthStore>(parts->client.get(), prefs, parts->vault.get(), parts->biometrics.get());
    parts->sync = std::make_unique<SyncService>(*parts->client, store);
    parts->services = std::make_unique<AppServices>(store, *parts->auth, *parts->sync);
    parts->lock = std::make_unique<AppLockGate>(parts->auth.get(), &parts->clock);
    // The theme starts in the mode saved in the store.
    parts->theme.setMode(static_cast<int>(store.themeMode()));
    parts->appearance = std::make_unique<PlatformAppearance>(&parts->theme);
    parts->context = std::make_unique<AppContext>(*parts->services, *parts->lock, parts->theme, options.arguments);
    parts->context->setReceipts(parts->receipts.get());
    parts->context->setReminders(parts->reminders.get());

    // Once the app owns the parts, a failed loadRoot frees everything when `app` goes out of
    // scope, and start() returns null.
    std::unique_ptr<KovaniApp> app(new KovaniApp(std::move(parts)));
    if (!app->loadRoot(window, std::move(prepared), error))
        return nullptr;
    app->followWindow(window);
    // Started after the root view loads, so the view is present when sessionKnown is emitted.
    app->startSession();
    return app;
}

KovaniApp::KovaniApp(std::unique_ptr<Parts> parts) : m_parts(std::move(parts))
{
    Parts &p = *m_parts;
    // Reminders are re-read on every store change. `p` stays valid because the connection ends
    // with this object, which owns the parts.
    connect(p.store, &FinanceStore::changed, this, [&p] { p.reminders->refresh(*p.store); });
    // `changed` fires only on later changes, so the first refresh happens here.
    p.reminders->refresh(*p.store);
}

KovaniApp::~KovaniApp()
{
    // The view goes before the services it binds to.
    delete m_root;
    // Reset explicitly so the engine goes straight after the root item; the remaining parts go
    // with m_parts afterwards.
    m_parts->engine.reset();
}

AppContext &KovaniApp::context() const { return *m_parts->context; }
QQmlEngine &KovaniApp::engine() const { return *m_parts->engine; }
QQuickItem *KovaniApp::rootItem() const { return m_root; }

namespace {

const QUrl &rootUrl()
{
    // One URL serves both prepareEngine() and loadRoot(), so a prepared engine has already loaded
    // exactly the types the root needs.
    static const QUrl url(QStringLiteral("qrc:/qt/qml/Kovani/Main.qml"));
    return url;
}

std::unique_ptr<QQmlEngine> newEngine()
{
    auto engine = std::make_unique<QQmlEngine>();
    // Lets the engine find the app's QML modules inside the resources.
    engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    return engine;
}

} // namespace

std::unique_ptr<QQmlEngine> KovaniApp::prepareEngine()
{
    std::unique_ptr<QQmlEngine> engine = newEngine();
    // Loading the root's type loads every type it uses; the engine keeps them for start().
    new QQmlComponent(engine.get(), rootUrl(), QQmlComponent::Asynchronous, engine.get());
    return engine;
}

bool KovaniApp::loadRoot(QQuickWindow &window, std::unique_ptr<QQmlEngine> prepared, QString *error)
{
    // Without a prepared engine, a fresh one loads the types synchronously below.
    m_parts->engine = prepared ? std::move(prepared) : newEngine();
    QQmlEngine &engine = *m_parts->engine;
    connect(&engine, &QQmlEngine::warnings, this, [this](const QList<QQmlError> &warnings) {
        // Counts every warning, however many arrive in one signal.
        m_qmlWarnings += static_cast<int>(warnings.size());
    });
    // Installed before creation so the root's bindings find the services while it is being built.
    m_parts->context->installInto(engine);
    QQmlComponent component(&engine, rootUrl());
    // beginCreate() and completeCreate() are split so the item gets its parent in the window
    // before bindings complete, so anything reading the parent or window size sees it straight
    // away.
    QObject *object = component.beginCreate(engine.rootContext());
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        // An object that is not an item, or no object at all, is discarded; the component's errors
        // explain why.
        delete object;
        if (error)
            *error = component.errorString();
        return false;
    }
    item->setParentItem(window.contentItem());
    component.completeCreate();
    KeyboardActivation::install(window);
    m_root = item;
    return true;
}

void KovaniApp::followWindow(QQuickWindow &window)
{
    Parts &p = *m_parts;
    connect(&window, &QWindow::visibilityChanged, this, [&p](QWindow::Visibility visibility) {
        // Minimised or hidden tells the lock the app is hidden. Every other visibility counts as a
        // resume, including a change between windowed and maximised, and each such change starts a
        // sync and refreshes the reminders.
        if (visibility == QWindow::Minimized || visibility == QWindow::Hidden) {
            p.lock->appHidden();
            return;
        }
        p.lock->appResumed();
        // The sync is started and not awaited; its outcome is not checked here.
        auto task = p.sync->syncNow();
        Q_UNUSED(task);
        p.reminders->refresh(*p.store);
    });
}

void KovaniApp::startSession()
{
    // The session is read in the background; the root view shows a spinner until it is known.
    [](KovaniApp *app) -> QCoro::Task<> {
        // A coroutine run at once on this app. If the app is destroyed while restore() is pending,
        // `alive` becomes null and the coroutine stops without touching freed parts.
        QPointer<KovaniApp> alive(app);
        co_await app->m_parts->auth->restore();
        if (!alive)
            co_return;
        // Services attach only once the session is restored. The flag is set before the signal, so
        // handlers that read it see true.
        app->m_parts->services->attach();
        app->m_sessionKnown = true;
        Q_EMIT app->sessionKnown();
    }(this);
}
