// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "time/clock.h"

#include <QString>
#include <QUrl>
#include <QVariant>

#include <functional>
#include <optional>

// Hands bank message texts that reach the program from outside (kovani://add?text=...
// links, the platform's share call) to one callback, dropping the second report of one
// share: the same text again within 10 seconds.
class ShareReceiver
{
public:
    using Callback = std::function<void(const QString &text)>;

    // `clock` must outlive the receiver.
    ShareReceiver(Callback callback, const Clock *clock);

    // The message of a kovani://add link: its "text" query parameter, decoded as a form
    // value ("+" is a space) and trimmed. None for other links and for a missing or
    // blank text.
    [[nodiscard]] static std::optional<QString> textFromUri(const QUrl &uri);

    // An activation link; links that carry no message are ignored.
    void deliverLink(const QUrl &uri);
    // A call from the platform's share channel: "text" with a string; other calls and
    // other arguments are ignored.
    void handleCall(const QString &method, const QVariant &argument);
    // Passes `text` on unless it repeats the last delivered text within 10 seconds.
    void deliver(const QString &text);

private:
    Callback m_callback;
    const Clock *m_clock;
    std::optional<QString> m_lastText;
    Instant m_lastAt;
};
