// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared_text_inbox.h"

#include "app_services/app_services.h"
#include "context/app_context.h"
#include "finance/finance_store.h"

#include <QQmlEngine>
#include <QUrl>

SharedTextInbox::SharedTextInbox(QObject *parent) : QObject(parent)
{
    // The inbox starts with its own system clock, so links can be delivered before attach, or when
    // no context is ever found.
    useClock(&m_systemClock);
}

void SharedTextInbox::useClock(const Clock *clock)
{
    // emplace replaces any earlier receiver, so m_receiver always holds one from construction on.
    // Each received text is forwarded as textReceived.
    m_receiver.emplace([this](const QString &text) { Q_EMIT textReceived(text); }, clock);
}

void SharedTextInbox::attach(AppContext *context, const Clock *clock)
{
    // The clock is swapped even when `context` is null; only the link connection needs a context.
    useClock(clock);
    if (context)
        connect(context, &AppContext::linkReceived, this, &SharedTextInbox::deliverLink);
}

void SharedTextInbox::componentComplete()
{
    // One made by QML uses the ledger's clock, so time-based checks follow the same clock as the
    // store.
    if (AppContext *context = AppContext::of(qmlEngine(this)))
        attach(context, &context->services().store().clock());
}

void SharedTextInbox::deliverArguments(const QStringList &arguments)
{
    // m_argumentsTaken is set before delivering, so any later call does nothing even if it comes
    // while this one is still running.
    if (m_argumentsTaken)
        return;
    m_argumentsTaken = true;
    for (const QString &argument : arguments)
        deliverLink(argument);
}

void SharedTextInbox::deliverLink(const QString &link)
{
    // The string is parsed as a URL; the receiver decides whether it is a usable add link.
    m_receiver->deliverLink(QUrl(link));
}
