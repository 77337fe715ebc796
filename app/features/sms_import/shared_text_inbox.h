// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "share/share_receiver.h"
#include "time/clock.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class AppContext;

// Bank message texts that reach the program from outside: kovani://add?text=... links from
// the command line it was started with and from later starts. Each text is announced once;
// the second report of one share (the same text within 10 seconds) is dropped.
class SharedTextInbox : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT

public:
    explicit SharedTextInbox(QObject *parent = nullptr);

    // For an inbox made in C++: the links of `context` and the clock (which must outlive
    // the inbox). One made by QML takes the app's context and the ledger's clock.
    void attach(AppContext *context, const Clock *clock);

    void classBegin() override {}
    void componentComplete() override;

    // The program's start-up arguments; only the first call counts, so a page that is built
    // again does not reopen the message it was started with.
    Q_INVOKABLE void deliverArguments(const QStringList &arguments);
    // One activation link; anything but a kovani://add link with a message is ignored.
    Q_INVOKABLE void deliverLink(const QString &link);

Q_SIGNALS:
    void textReceived(const QString &text);

private:
    void useClock(const Clock *clock);

    SystemClock m_systemClock;
    std::optional<ShareReceiver> m_receiver;
    bool m_argumentsTaken = false;
};
