// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui_rig.h"

#include "account/device_headers.h"
#include "await_task.h"

#include <QDir>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQuickItem>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Hosts QML pages of the app in one shown QQuickWindow over test-built services. The constructor
// builds the services in dependency order and installs the context into a fresh engine before any
// page loads. load, loadUrl and loadMain adopt one root item at a time, deleting the previous one.
// The query and input helpers walk the visual tree from the window's content item, and every input
// or theme change is followed by settle. kModule is the resource prefix that every module-relative
// page path is appended to.
const QString kModule = QStringLiteral("qrc:/qt/qml/Kovani/");

void collectTexts(const QQuickItem *item, QStringList &out)
{
    // Skips a hidden or fully transparent item together with all of its children, so text under a
    // hidden parent is never collected.
    if (!item->isVisible() || item->opacity() <= 0.0)
        return;
    // Any item with a non-empty "text" property counts, whatever its type.
    const QVariant text = item->property("text");
    if (text.isValid() && text.canConvert<QString>() && !text.toString().isEmpty())
        out << text.toString();
    const auto children = item->childItems();
    for (const QQuickItem *child : children)
        collectTexts(child, out);
}

// Depth-first and pre-order: it returns the first visible match and prunes hidden subtrees, just
// as collectTexts does.
QQuickItem *findItem(QQuickItem *item, const std::function<bool(QQuickItem *)> &match)
{
    if (!item->isVisible() || item->opacity() <= 0.0)
        return nullptr;
    if (match(item))
        return item;
    const auto children = item->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = findItem(child, match))
            return found;
    }
    return nullptr;
}

} // namespace

// The FixedClock starts at a fixed instant; tests such as the transactions seed reset it before
// adding data.
UiRig::UiRig(QSize size, const QString &apiBase) : clock(Instant::parse(u"2026-12-15T09:00:00Z").value())
{
    // The store, client, auth, sync, services and lock gate are built in this order because each
    // takes earlier ones by pointer or reference.
    store = FinanceStore::load(&prefs, &clock);
    client = std::make_unique<ApiClient>(&network, apiBase, DeviceHeaders::provider(prefs));
    auth = std::make_unique<AuthStore>(client.get(), &prefs, &vault, &biometrics);
    sync = std::make_unique<SyncService>(*client, *store);
    services = std::make_unique<AppServices>(*store, *auth, *sync);
    lock = std::make_unique<AppLockGate>(auth.get(), &clock);
    // Reduce-motion and the light theme are set before the engine exists, so the first page loads
    // with them.
    theme.setReduceMotion(true);
    theme.setMode(AppTheme::Light);
    reminders = std::make_unique<Reminders>(&prefs, &notifier, &clock);
    reminders->init();
    context = std::make_unique<AppContext>(*services, *lock, theme, QStringList());
    context->setReminders(reminders.get());
    engine = std::make_unique<QQmlEngine>();
    engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    // The context is installed into the engine before any component is created, so every page sees
    // it.
    context->installInto(*engine);
    window.resize(size);
    window.show();
}

UiRig::~UiRig()
{
    // The root item is deleted before the engine that created it is released.
    delete m_root;
    engine.reset();
}

QQuickItem *UiRig::adopt(QObject *object)
{
    // Takes ownership of a created object. A non-item is deleted and gives null. An item replaces
    // and deletes the previous root, so only one loaded view lives at a time.
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        delete object;
        return nullptr;
    }
    delete m_root;
    m_root = item;
    return item;
}

QQuickItem *UiRig::load(const QString &path, const QVariantMap &properties)
{
    return loadUrl(QUrl(kModule + path), properties);
}

QQuickItem *UiRig::loadUrl(const QUrl &url, const QVariantMap &properties)
{
    QQmlComponent component(engine.get(), url);
    // Creating from a component that failed to compile crashes; report its errors instead.
    if (component.isError()) {
        ADD_FAILURE() << qPrintable(component.errorString());
        return nullptr;
    }
    // Initial properties are applied during creation, for example the title and initialCategoryId
    // passed by the transactions test.
    QObject *object = component.createWithInitialProperties(properties, engine->rootContext());
    EXPECT_TRUE(object) << qPrintable(component.errorString());
    QQuickItem *item = adopt(object);
    if (!item)
        return nullptr;
    item->setParentItem(window.contentItem());
    item->setSize(window.size());
    // The item is the context object of both connections, so they end when adopt deletes it. Every
    // later resize refits it to the window.
    QObject::connect(&window, &QWindow::widthChanged, item, [this, item] { item->setSize(window.size()); });
    QObject::connect(&window, &QWindow::heightChanged, item, [this, item] { item->setSize(window.size()); });
    settle();
    return item;
}

QQuickItem *UiRig::loadMain()
{
    QQmlComponent component(engine.get(), QUrl(kModule + QStringLiteral("Main.qml")));
    // beginCreate and completeCreate let the root be parented into the window before its creation
    // completes, so completion handlers already see it there. Unlike loadUrl, this path does not
    // resize the item.
    QObject *object = component.beginCreate(engine->rootContext());
    EXPECT_TRUE(object) << qPrintable(component.errorString());
    QQuickItem *item = adopt(object);
    if (!item)
        return nullptr;
    item->setParentItem(window.contentItem());
    component.completeCreate();
    settle();
    return item;
}

QQuickItem *UiRig::push(const QString &path, const QVariantMap &properties)
{
    EXPECT_TRUE(m_root) << "the root view is not loaded";
    if (!m_root)
        return nullptr;
    QVariant page;
    // Calls the root view's own push function with a module URL and the properties. It then waits
    // 400 ms and hands back the page that function returned, as an item.
    QMetaObject::invokeMethod(m_root, "push", Q_RETURN_ARG(QVariant, page), Q_ARG(QVariant, QUrl(kModule + path)),
                              Q_ARG(QVariant, properties));
    settle(400);
    return qobject_cast<QQuickItem *>(page.value<QObject *>());
}

void UiRig::setDark(bool dark)
{
    theme.setMode(dark ? AppTheme::Dark : AppTheme::Light);
    settle();
}

void UiRig::resize(QSize size)
{
    window.resize(size);
    settle();
}

void UiRig::settle(int ms)
{
    // Waits ms milliseconds while processing events, then drains any events still queued.
    QTest::qWait(ms);
    QCoreApplication::processEvents();
}

QImage UiRig::shot(const QString &name)
{
    settle();
    QImage image = window.grabWindow();
    // The folder comes from a build-time macro and is created on first use; a failed save fails
    // the test, naming the shot.
    const QDir dir(QStringLiteral(KOVANI_UI_SHOTS_DIR));
    dir.mkpath(QStringLiteral("."));
    EXPECT_TRUE(image.save(dir.filePath(name + QStringLiteral(".png")))) << qPrintable(name);
    return image;
}

void UiRig::shotThemes(const QString &name)
{
    setDark(false);
    shot(name + QStringLiteral("-light"));
    setDark(true);
    shot(name + QStringLiteral("-dark"));
    setDark(false);
}

QStringList UiRig::visibleTexts() const
{
    QStringList out;
    collectTexts(window.contentItem(), out);
    return out;
}

bool UiRig::showsText(const QString &text) const
{
    return findText(text) != nullptr;
}

QQuickItem *UiRig::findText(const QString &text) const
{
    // Exact match on the "text" property converted to a string, so a partial or differently cased
    // string does not match.
    return findItem(window.contentItem(), [&](QQuickItem *item) { return item->property("text").toString() == text; });
}

QQuickItem *UiRig::find(const QString &objectName) const
{
    return findItem(window.contentItem(), [&](QQuickItem *item) { return item->objectName() == objectName; });
}

QObject *UiRig::findObject(const QString &objectName) const
{
    // Popups and view models are QObject children of the item they are declared in; items
    // are found through the visual tree.
    const std::function<QObject *(QQuickItem *)> search = [&](QQuickItem *item) -> QObject * {
        // findChild searches recursively, so every visual item's object subtree is checked before
        // moving to its child items.
        if (QObject *found = item->findChild<QObject *>(objectName))
            return found;
        for (QQuickItem *child : item->childItems()) {
            if (QObject *found = search(child))
                return found;
        }
        return nullptr;
    };
    return search(window.contentItem());
}

QObject *UiRig::singleton(const QString &name)
{
    // Compiles a tiny QML document that reads the named singleton into a property. The singleton
    // belongs to the engine, not to the probe object deleted on return.
    QQmlComponent probe(engine.get());
    probe.setData(QStringLiteral("import QtQml\nimport Kovani\nQtObject { readonly property QtObject it: %1 }")
                      .arg(name)
                      .toUtf8(),
                  QUrl(kModule + QStringLiteral("singleton_probe.qml")));
    std::unique_ptr<QObject> holder(probe.create(engine->rootContext()));
    EXPECT_TRUE(holder) << qPrintable(probe.errorString());
    return holder ? holder->property("it").value<QObject *>() : nullptr;
}

void UiRig::reveal(QQuickItem *item)
{
    // Adjusts every Flickable ancestor, innermost first, measuring the item in that Flickable's
    // own coordinates.
    for (QQuickItem *parent = item->parentItem(); parent; parent = parent->parentItem()) {
        if (!parent->inherits("QQuickFlickable"))
            continue;
        // If the item is above the top, the view scrolls up by that amount. If it is below, the
        // view scrolls down by min(top, bottom - height), which favours the top for tall items.
        // For example, in a 500-high view, an item at 600 with height 50 shifts by 150 to span 450
        // to 500, while one at 100 with height 700 shifts by 100 so its top sits at 0.
        const qreal top = item->mapToItem(parent, QPointF(0, 0)).y();
        const qreal bottom = top + item->height();
        const qreal contentY = parent->property("contentY").toReal();
        if (top < 0)
            parent->setProperty("contentY", contentY + top);
        else if (bottom > parent->height())
            parent->setProperty("contentY", contentY + std::min(top, bottom - parent->height()));
    }
    settle();
}

void UiRig::click(QQuickItem *item)
{
    EXPECT_TRUE(item);
    if (!item)
        return;
    reveal(item);
    // The click point is the item's centre mapped into scene coordinates, after reveal has
    // scrolled it into view.
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    settle();
}

void UiRig::clickText(const QString &text)
{
    QQuickItem *item = findText(text);
    EXPECT_TRUE(item) << qPrintable(text);
    click(item);
}

void UiRig::type(QQuickItem *field, const QString &text)
{
    EXPECT_TRUE(field);
    if (!field)
        return;
    // Keys go to the window, which delivers them to the focused item, so the field must take
    // active focus first.
    field->forceActiveFocus();
    for (const QChar ch : text) {
        // Key code 0 with only the character text sends each character as typed text, one press
        // and release at a time.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(&window, &press);
        QCoreApplication::sendEvent(&window, &release);
    }
    settle();
}

void UiRig::signIn(const QString &email, const QString &password)
{
    const auto pending = awaitTask(auth->registerAccount(email, QStringLiteral("Asha Rao"), password));
    // An ASSERT failing inside this helper returns only from signIn; the calling test goes on
    // running.
    ASSERT_TRUE(pending.has_value() && pending->devCode.has_value());
    awaitTask(auth->verifyEmail(email, *pending->devCode));
    ASSERT_EQ(auth->status(), AuthStatus::signedIn);
}
