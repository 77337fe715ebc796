// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/toast_presenter.h"
#include "ui_rig.h"

#include <QQuickItem>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace {

// The gallery QML hosts a toast presenter. Its path comes from a build macro that must expand to a
// string literal.
const QUrl kGallery = QUrl::fromLocalFile(QStringLiteral(KOVANI_APP_TEST_QML_DIR "/ControlGallery.qml"));

// Members are initialized in declaration order: first the rig, then the gallery, then the
// presenter found under it, which is null if the gallery did not load. Toasts are posted through
// the context's ToastCenter and read back from the presenter.
struct ToastRig
{
    UiRig rig;
    QQuickItem *root = rig.loadUrl(kGallery);
    ToastPresenter *presenter = root ? root->findChild<ToastPresenter *>() : nullptr;
    ToastCenter &toasts = *rig.context->toasts();
};

} // namespace

TEST(ToastHost, ANewToastReplacesTheOneShown)
{
    ToastRig t;
    ASSERT_TRUE(t.presenter);
    // This is a plain success toast; the next show replaces it rather than queueing behind it.
    t.toasts.show(QStringLiteral("Budget saved"), ToastCenter::Success);
    t.rig.settle();
    EXPECT_TRUE(t.rig.showsText(QStringLiteral("Budget saved")));

    t.toasts.show(QStringLiteral("Could not open https://example.invalid"), ToastCenter::Error);
    t.rig.settle();
    EXPECT_FALSE(t.rig.showsText(QStringLiteral("Budget saved")));
    EXPECT_TRUE(t.rig.showsText(QStringLiteral("Could not open https://example.invalid")));
    EXPECT_EQ(t.presenter->kind(), ToastCenter::Error);
    // An error posted with show still gets the plain 3200 ms.
    EXPECT_EQ(t.presenter->durationMs(), 3200);
}

TEST(ToastHost, ALabelWithoutAnActionShowsNoButtonButStaysLonger)
{
    ToastRig t;
    ASSERT_TRUE(t.presenter);
    // The third argument, here empty, is the icon name. A label with no action callback draws no
    // button, yet the toast lasts the 5000 ms that a toast with an action gets.
    t.toasts.show(QStringLiteral("Transaction deleted"), ToastCenter::Info, {}, QStringLiteral("Undo"));
    t.rig.settle();
    EXPECT_TRUE(t.rig.showsText(QStringLiteral("Transaction deleted")));
    EXPECT_FALSE(t.rig.showsText(QStringLiteral("Undo")));
    EXPECT_FALSE(t.presenter->hasAction());
    EXPECT_EQ(t.presenter->durationMs(), 5000);
}

TEST(ToastHost, PressingTheActionHidesTheToastBeforeRunningIt)
{
    ToastRig t;
    ASSERT_TRUE(t.presenter);
    // The action notes whether the toast was still up when it ran.
    const QJSValue made = t.rig.engine
                              ->evaluate(QStringLiteral("(function(presenter) { const box = { ran: false };"
                                                        " return { box: box, action: function() {"
                                                        " box.ran = true; box.up = presenter.showing } } })"))
                              .call({t.rig.engine->newQObject(t.presenter)});
    // box is a JS object held by reference, so reading its properties after the click shows what
    // the action set.
    const QJSValue box = made.property(QStringLiteral("box"));
    t.toasts.show(QStringLiteral("Transaction deleted"), ToastCenter::Info, {}, QStringLiteral("Undo"),
                  made.property(QStringLiteral("action")));
    t.rig.settle();
    EXPECT_EQ(t.presenter->durationMs(), 5000);

    t.rig.clickText(QStringLiteral("Undo"));
    EXPECT_TRUE(box.property(QStringLiteral("ran")).toBool());
    // up is false, so the presenter hid the toast before calling the action.
    EXPECT_FALSE(box.property(QStringLiteral("up")).toBool());
    EXPECT_FALSE(t.presenter->showing());
}

TEST(ToastHost, EachDurationArmsItsTimeOut)
{
    ToastRig t;
    ASSERT_TRUE(t.presenter);
    const QJSValue action = t.rig.engine->evaluate(QStringLiteral("(function() {})"));
    // Each case posts over the one before, so each check sees the new toast's timing.
    const struct
    {
        const char *name;
        std::function<void()> post;
        int durationMs;
    } cases[] = {
        {"plain", [&] { t.toasts.show(QStringLiteral("Saved"), ToastCenter::Success); }, 3200},
        {"with an action", [&] { t.toasts.show(QStringLiteral("Deleted"), ToastCenter::Info, {}, QStringLiteral("Undo"), action); }, 5000},
        {"worth reading", [&] { t.toasts.showFor(ToastCenter::readingMs, QStringLiteral("Could not open"), ToastCenter::Error); }, 4000},
        {"until replaced", [&] { t.toasts.showUntilReplaced(QStringLiteral("Hidden"), ToastCenter::Info, {}, QStringLiteral("Undo"), action); }, 0},
    };
    for (const auto &c : cases) {
        c.post();
        EXPECT_TRUE(t.presenter->showing()) << c.name;
        EXPECT_EQ(t.presenter->durationMs(), c.durationMs) << c.name;
        // timeoutMs follows durationMs, except that a zero duration arms no time-out and reads as
        // -1.
        EXPECT_EQ(t.presenter->timeoutMs(), c.durationMs > 0 ? c.durationMs : -1) << c.name;
    }

    // The time-out does hide it (a short one, so the test need not wait seconds).
    t.toasts.showFor(20, QStringLiteral("Brief"), ToastCenter::Info);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !t.presenter->showing(); }, 2000));
}

TEST(ToastHost, Shots)
{
    // Each theme gets a fresh rig, and the dark setting is applied before any toast shows.
    for (const bool dark : {false, true}) {
        ToastRig t;
        t.rig.setDark(dark);
        const QString tone = dark ? QStringLiteral("dark") : QStringLiteral("light");
        t.toasts.show(QStringLiteral("Email address copied"), ToastCenter::Success, QStringLiteral("content_copy"));
        t.rig.shot(QStringLiteral("toast-plain-") + tone);
        const QJSValue action = t.rig.engine->evaluate(QStringLiteral("(function() {})"));
        // A long warning with an action checks that the Undo button still shows beside wrapped
        // text.
        t.toasts.show(QStringLiteral("Transaction deleted. It is gone from this device and will be removed from your "
                                     "other devices at the next sync."),
                      ToastCenter::Warning, {}, QStringLiteral("Undo"), action);
        EXPECT_TRUE(t.rig.showsText(QStringLiteral("Undo")));
        t.rig.shot(QStringLiteral("toast-action-") + tone);
    }
}
