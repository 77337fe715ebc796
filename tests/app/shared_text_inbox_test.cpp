// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/sms_import/shared_text_inbox.h"
#include "ui_rig.h"

#include <QQmlComponent>
#include <QSignalSpy>

#include <memory>

#include <gtest/gtest.h>

namespace {

// Member order matters. rig is built before inbox, and the spy connects before the constructor
// body attaches inbox to rig's context and clock, so no emission is missed.
struct Inbox
{
    Inbox() { inbox.attach(rig.context.get(), &rig.clock); }

    // Returns the first argument of each textReceived emission, in the order they came.
    [[nodiscard]] QStringList texts() const
    {
        QStringList out;
        for (const QList<QVariant> &call : spy)
            out << call.at(0).toString();
        return out;
    }

    UiRig rig;
    SharedTextInbox inbox;
    QSignalSpy spy{&inbox, &SharedTextInbox::textReceived};
};

} // namespace

TEST(SharedTextInbox, TurnsOnlyAddLinksWithAMessageIntoTexts)
{
    struct Case
    {
        const char *link;
        QStringList texts;
    };
    const Case cases[] = {
        {"kovani://add?text=Rs%20250%20debited%20at%20Cafe", {QStringLiteral("Rs 250 debited at Cafe")}},
        {"kovani://add?text=%20Rs+99%26more%20", {QStringLiteral("Rs 99&more")}},
        {"kovani://add?text=%20%20", {}},
        {"kovani://add", {}},
        {"kovani://add?message=Rs%20250", {}},
        {"kovani://open?text=Rs%20250", {}},
        {"https://add?text=Rs%20250", {}},
        {"not a link at all", {}},
    };
    for (const Case &c : cases) {
        // Each case gets a fresh Inbox, so the duplicate rule from one case cannot hide the next.
        Inbox box;
        box.inbox.deliverLink(QString::fromUtf8(c.link));
        EXPECT_EQ(box.texts(), c.texts) << c.link;
    }
}

TEST(SharedTextInbox, DropsTheSameTextWithinTenSeconds)
{
    Inbox box;
    const QString link = QStringLiteral("kovani://add?text=Rs%20250%20debited");
    // Sent through the context, which reaches the inbox through attach.
    box.rig.context->receiveLink(link);
    // The same text 9999 ms later is dropped. A different text right after it still passes.
    box.rig.clock.advanceMilliseconds(9999);
    box.rig.context->receiveLink(link);
    box.inbox.deliverLink(QStringLiteral("kovani://add?text=Rs%2099%20spent"));
    box.rig.clock.advanceMilliseconds(10000);
    // Now 19 999 ms after the first delivery and 10 000 ms after the dropped copy, so this copy is
    // delivered.
    box.rig.context->receiveLink(link);
    EXPECT_EQ(box.texts(), QStringList({QStringLiteral("Rs 250 debited"), QStringLiteral("Rs 99 spent"),
                                        QStringLiteral("Rs 250 debited")}));
}

TEST(SharedTextInbox, TakesTheStartUpArgumentsOnce)
{
    Inbox box;
    const QStringList arguments{QStringLiteral("/opt/kovani/kovani"), QStringLiteral("--verbose"),
                                QStringLiteral("kovani://add?text=Rs%20250%20debited")};
    // The program path and the flag produce nothing. Only the link argument becomes a text.
    box.inbox.deliverArguments(arguments);
    box.rig.clock.advanceMilliseconds(60000);
    // The second call comes 60 s later, well past the ten-second window, and still adds nothing,
    // so start-up arguments are taken once however much time passes.
    box.inbox.deliverArguments(arguments);
    EXPECT_EQ(box.texts(), QStringList({QStringLiteral("Rs 250 debited")}));
}

TEST(SharedTextInbox, MadeInQmlListensToTheAppsLinks)
{
    UiRig rig;
    QQmlComponent component(rig.engine.get());
    // Creates the type from QML through the Kovani import. The URL only names the inline
    // component.
    component.setData("import Kovani\nSharedTextInbox {}", QUrl(QStringLiteral("qrc:/qt/qml/Kovani/inbox_probe.qml")));
    std::unique_ptr<QObject> inbox(component.create(rig.engine->rootContext()));
    ASSERT_TRUE(inbox) << qPrintable(component.errorString());
    // The object is only known as a QObject here, so the spy uses the string SIGNAL form.
    QSignalSpy spy(inbox.get(), SIGNAL(textReceived(QString)));
    rig.context->receiveLink(QStringLiteral("kovani://add?text=Rs%2042%20spent"));
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("Rs 42 spent"));
}
