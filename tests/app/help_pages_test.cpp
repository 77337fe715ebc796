// SPDX-License-Identifier: GPL-3.0-or-later
#include "await_task.h"
#include "features/help/help_topic.h"
#include "ui_rig.h"
#include "url_catcher.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A value QML handed back, as the object it holds.
QObject *asObject(const QVariant &value)
{
    // QML hands an object back either as a QObject pointer or wrapped in a QJSValue; both end as
    // the object, and anything else as a null pointer.
    return value.canConvert<QObject *>() ? value.value<QObject *>() : value.value<QJSValue>().toQObject();
}

// Suffix for screenshot names, one per theme.
QString tone(bool dark)
{
    return dark ? QStringLiteral("dark") : QStringLiteral("light");
}

// The root view, signed out, with the browser stood in for.
struct PagesRig
{
    // The session restore is awaited before the main view loads, so the view starts from the
    // restored, signed-out state with one page on the stack.
    PagesRig()
    {
        awaitTask(rig.auth->restore());
        rig.loadMain();
    }

    QObject *nav() { return rig.singleton(QStringLiteral("Nav")); }
    // -1 when the stack property holds no object, so a missing stack is told apart from an empty
    // one.
    [[nodiscard]] int depth()
    {
        QObject *view = asObject(nav()->property("stack"));
        return view ? view->property("depth").toInt() : -1;
    }

    // Calls Nav's showHelp with the topic, lets the sheet open, and returns the sheet QML gave
    // back.
    QObject *showHelp(int topic)
    {
        QVariant sheet;
        QMetaObject::invokeMethod(nav(), "showHelp", Q_RETURN_ARG(QVariant, sheet), Q_ARG(QVariant, topic));
        rig.settle(300);
        return asObject(sheet);
    }

    UiRig rig;
    // Catches https addresses in place of a browser for the rig's whole life, recording each in
    // opened.
    UrlCatcher web{QStringLiteral("https")};
};

} // namespace

TEST(HelpPage, ShowsQuestionsByTopicAndOpensAnAnswer)
{
    PagesRig p;
    ASSERT_TRUE(p.rig.push(QStringLiteral("features/help/HelpPage.qml")));
    // Every topic heading, sample question and contact line must be on screen at first load.
    for (const char *text : {"Help & support", "Getting started", "Wallets and currencies", "Sync and offline",
                             "Account and security", "How do I add a transaction?", "Who can see my data?",
                             "Still need help?", "support@morvellabs.com", "Email us. Tap to copy the address.",
                             "The Morvel Labs website", "Privacy policy",
                             "When you write to us, include the version: Kovani 0.1.0 (production)."})
        EXPECT_TRUE(p.rig.showsText(QString::fromUtf8(text))) << text;

    const QString answer = QStringLiteral("Each wallet is its own dashboard with one currency. Switch between them with "
                                          "the pills at the top of the screen.");
    // The answer stays hidden until its question is clicked.
    EXPECT_FALSE(p.rig.showsText(answer));
    p.rig.clickText(QStringLiteral("What is a wallet?"));
    EXPECT_TRUE(p.rig.showsText(answer));

    // The back button is found by its text, arrow_back; it pops the help page, leaving only the
    // root.
    p.rig.clickText(QStringLiteral("arrow_back"));
    p.rig.settle(400);
    EXPECT_EQ(p.depth(), 1);
    EXPECT_FALSE(p.rig.showsText(QStringLiteral("Help & support")));
}

TEST(HelpPage, CopiesTheSupportAddressEachTime)
{
    PagesRig p;
    ASSERT_TRUE(p.rig.push(QStringLiteral("features/help/HelpPage.qml")));
    // The clipboard first holds other text, so the final check proves the click wrote the address.
    QGuiApplication::clipboard()->setText(QStringLiteral("something else"));
    QSignalSpy toasts(p.rig.context->toasts(), &ToastCenter::toastRequested);
    p.rig.clickText(QStringLiteral("support@morvellabs.com"));
    p.rig.clickText(QStringLiteral("support@morvellabs.com"));
    // Each of the two clicks copies and toasts again; the second argument is the toast kind.
    ASSERT_EQ(toasts.size(), 2);
    for (const auto &toast : toasts) {
        EXPECT_EQ(toast.at(0).toString(), QStringLiteral("Email address copied"));
        EXPECT_EQ(toast.at(1).toInt(), ToastCenter::Success);
    }
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("support@morvellabs.com"));
    EXPECT_TRUE(p.rig.showsText(QStringLiteral("Email address copied")));
}

TEST(HelpPage, OpensTheWebsiteOrSaysWhyNot)
{
    PagesRig p;
    ASSERT_TRUE(p.rig.push(QStringLiteral("features/help/HelpPage.qml")));
    QSignalSpy toasts(p.rig.context->toasts(), &ToastCenter::toastRequested);
    p.rig.clickText(QStringLiteral("The Morvel Labs website"));
    ASSERT_EQ(p.web.opened.size(), 1);
    EXPECT_EQ(p.web.opened.constFirst(), QUrl(QStringLiteral("https://morvellabs.com")));
    EXPECT_EQ(toasts.size(), 0);

    // While noBrowser exists, opening https addresses is refused, and the failure becomes an error
    // toast naming the address.
    UrlCatcher noBrowser(QStringLiteral("https"), UrlCatcher::Refuses);
    p.rig.clickText(QStringLiteral("Privacy policy"));
    ASSERT_EQ(toasts.size(), 1);
    EXPECT_EQ(toasts.constFirst().at(0).toString(), QStringLiteral("Could not open https://morvellabs.com/kovani/privacy"));
    EXPECT_EQ(toasts.constFirst().at(1).toInt(), ToastCenter::Error);
}

TEST(Links, AnAddressThatDoesNotParseEndsInAToast)
{
    UiRig rig;
    UrlCatcher web(QStringLiteral("https"));
    QSignalSpy toasts(rig.context->toasts(), &ToastCenter::toastRequested);
    // A space in the host, no scheme and an empty string each fail; the toast is the fixed prefix
    // plus the address as given, so the empty one ends after the prefix, and none reaches the
    // catcher.
    const QString addresses[] = {QStringLiteral("https://exa mple.com"), QStringLiteral("morvellabs.com/privacy"),
                                 QString()};
    for (const QString &address : addresses)
        rig.context->links()->openUrl(address);
    ASSERT_EQ(toasts.size(), 3);
    for (qsizetype i = 0; i < 3; ++i)
        EXPECT_EQ(toasts.at(i).at(0).toString(), QStringLiteral("Could not open ") + addresses[i]);
    EXPECT_TRUE(web.opened.isEmpty());
}

TEST(HelpSheet, MoreHelpClosesTheSheetAndShowsTheHelpPage)
{
    PagesRig p;
    // QPointer because closing may destroy the sheet; the check after More help accepts a
    // destroyed or a hidden sheet.
    QPointer<QObject> sheet = p.showHelp(HelpTopic::Budgets);
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->property("opened").toBool());
    EXPECT_TRUE(p.rig.showsText(QStringLiteral("Budgets")));
    EXPECT_TRUE(p.rig.showsText(HelpTopic::body(HelpTopic::Budgets)));

    p.rig.clickText(QStringLiteral("More help"));
    p.rig.settle(400);
    EXPECT_TRUE(!sheet || !sheet->property("visible").toBool());
    EXPECT_FALSE(p.rig.showsText(QStringLiteral("More help")));
    EXPECT_TRUE(p.rig.showsText(QStringLiteral("Help & support")));
    // Depth 2: the root page and the help page pushed over it.
    EXPECT_EQ(p.depth(), 2);
}

TEST(HelpPages, Shots)
{
    // A fresh rig per theme, so each run starts from the signed-out root.
    for (const bool dark : {false, true}) {
        PagesRig p;
        p.rig.setDark(dark);
        ASSERT_TRUE(p.rig.push(QStringLiteral("features/help/HelpPage.qml")));
        p.rig.clickText(QStringLiteral("How do I track a second currency?"));
        p.rig.shot(QStringLiteral("help-expanded-") + tone(dark));
        // Taller windows let the full page fit in one shot; the keyboard answer needs more height
        // still once opened.
        p.rig.resize({1240, 1900});
        p.rig.shot(QStringLiteral("help-full-") + tone(dark));
        p.rig.clickText(QStringLiteral("Which keys can I use?"));
        p.rig.settle(300);
        p.rig.resize({1240, 2600});
        p.rig.settle(100);
        p.rig.shot(QStringLiteral("help-keyboard-") + tone(dark));
    }
    for (const bool dark : {false, true}) {
        PagesRig p;
        p.rig.setDark(dark);
        // The returned sheet is not needed here; the check reads the visible title.
        p.showHelp(HelpTopic::Sync);
        EXPECT_TRUE(p.rig.showsText(QStringLiteral("Sync and offline use")));
        p.rig.shot(QStringLiteral("helpsheet-open-") + tone(dark));
    }
}

// Each theme gets its own rig; the page is checked for its texts, shot at the default and a tall
// size, then left with Escape.
TEST(AboutPage, DescribesTheProductAndItsMaker)
{
    for (const bool dark : {false, true}) {
        PagesRig p;
        p.rig.setDark(dark);
        ASSERT_TRUE(p.rig.push(QStringLiteral("features/about/AboutPage.qml")));
        for (const char *text : {"About", "Kovani", "Version 0.1.0", "Clear money decisions, every day", "A PRODUCT OF",
                                 "Key features", "Light and dark themes.", "Getting started",
                                 "Set a monthly limit for a category under Budgets.", "The Morvel Labs website",
                                 "Help and questions. Tap to copy.", "Terms of use", "Morvel Labs · Bengaluru, India"})
            EXPECT_TRUE(p.rig.showsText(QString::fromUtf8(text))) << text;
        // The header is always dark, so its maker logo is always the dark form.
        QQuickItem *logo = p.rig.find(QStringLiteral("aboutHeaderLogo"));
        ASSERT_TRUE(logo);
        EXPECT_TRUE(logo->property("source").toUrl().toString().endsWith(QStringLiteral("morvel-labs-dark.png")));
        p.rig.shot(QStringLiteral("about-top-") + tone(dark));
        p.rig.resize({1240, 1900});
        p.rig.shot(QStringLiteral("about-full-") + tone(dark));

        QTest::keyClick(&p.rig.window, Qt::Key_Escape);
        p.rig.settle();
        EXPECT_EQ(p.depth(), 1) << "Escape leaves the page";
    }
}
