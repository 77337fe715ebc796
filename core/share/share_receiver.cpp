// SPDX-License-Identifier: GPL-3.0-or-later
#include "share/share_receiver.h"

#include "sms/ecma_regex.h"

namespace {

// Platforms may report one share twice in quick succession.
constexpr qint64 kRepeatWindowUs = 10'000'000;

// Plus signs become spaces before percent decoding, so "a+b%2B" turns into "a b+", and escaped
// bytes are read as UTF-8.
QString formValue(QStringView encoded)
{
    QByteArray bytes = encoded.toLatin1();
    bytes.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(bytes));
}

} // namespace

ShareReceiver::ShareReceiver(Callback callback, const Clock *clock) : m_callback(std::move(callback)), m_clock(clock)
{
}

std::optional<QString> ShareReceiver::textFromUri(const QUrl &uri)
{
    if (uri.scheme().compare(u"kovani", Qt::CaseInsensitive) != 0
        || uri.host().compare(u"add", Qt::CaseInsensitive) != 0)
        return std::nullopt;
    // Fully encoded, so that an encoded "&", "=" or "+" inside the message stays part of it.
    const QString query = uri.query(QUrl::FullyEncoded);
    // Splitting the still-encoded query means an escaped "%26" inside a value cannot cut it in
    // two.
    for (const QStringView item : QStringView(query).split(u'&')) {
        const qsizetype eq = item.indexOf(u'=');
        const QStringView name = eq < 0 ? item : item.first(eq);
        // Names are decoded too, so "te%78t" counts; only the first "text" parameter is used and
        // later ones are ignored.
        if (formValue(name) != u"text")
            continue;
        // A parameter without "=" yields an empty value, and a blank first "text" gives none even
        // if another one follows.
        const QString text = EcmaRegex::trimmed(formValue(eq < 0 ? QStringView() : item.sliced(eq + 1))).toString();
        if (text.isEmpty())
            return std::nullopt;
        return text;
    }
    return std::nullopt;
}

void ShareReceiver::deliverLink(const QUrl &uri)
{
    if (const auto text = textFromUri(uri))
        deliver(*text);
}

void ShareReceiver::handleCall(const QString &method, const QVariant &argument)
{
    if (method == u"text" && argument.typeId() == QMetaType::QString)
        deliver(argument.toString());
}

void ShareReceiver::deliver(const QString &text)
{
    const Instant now = m_clock->now();
    // m_lastText starts empty, so the first text always passes; a repeat at 9.9 s is dropped, one
    // at 10 s passes, and a dropped repeat does not restart the window.
    if (m_lastText == text && now.microseconds() - m_lastAt.microseconds() < kRepeatWindowUs)
        return;
    m_lastText = text;
    m_lastAt = now;
    m_callback(text);
}
