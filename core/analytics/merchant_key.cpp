// SPDX-License-Identifier: GPL-3.0-or-later
#include "analytics/merchant_key.h"

#include <QHash>

namespace {

// Enough for every merchant of a large ledger; a text longer than a merchant name is
// not worth remembering.
constexpr qsizetype kCacheEntries = 4096;
constexpr qsizetype kCachedTextLength = 128;

bool isKeyChar(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
}

bool isDigits(QStringView text)
{
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return !text.isEmpty();
}

QString computeKey(const QString &text)
{
    // Unicode lower-casing can turn a character outside ASCII into an ASCII letter
    // (the Kelvin sign into k, a dotted capital I into i and a combining dot), so only
    // text that is ASCII throughout may fold case with the cheap rule below.
    bool ascii = true;
    for (const QChar c : text) {
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    }
    const QString lowered = ascii ? text : text.toLower();

    QString key;
    key.reserve(lowered.size());
    bool gap = false;
    for (const QChar qc : lowered) {
        char16_t c = qc.unicode();
        if (c >= u'A' && c <= u'Z')
            c = char16_t(c + (u'a' - u'A'));
        if (!isKeyChar(c)) {
            gap = true;
            continue;
        }
        if (gap && !key.isEmpty())
            key.append(u' ');
        gap = false;
        key.append(QChar(c));
    }

    // Drop trailing numbers word by word; the first word stays, so a key that is only
    // a number is kept.
    for (qsizetype space = key.lastIndexOf(u' '); space >= 0; space = key.lastIndexOf(u' ')) {
        if (!isDigits(QStringView(key).mid(space + 1)))
            break;
        key.truncate(space);
    }
    return key;
}

} // namespace

QString merchantKey(const QString &text)
{
    // Per thread, so that pure work moved to a worker needs no lock.
    thread_local QHash<QString, QString> cache;
    if (const auto it = cache.constFind(text); it != cache.cend())
        return *it;
    QString key = computeKey(text);
    if (text.size() <= kCachedTextLength) {
        if (cache.size() >= kCacheEntries)
            cache.clear();
        cache.insert(text, key);
    }
    return key;
}

bool merchantKeysMatch(QStringView a, QStringView b)
{
    if (a.isEmpty() || b.isEmpty())
        return true;
    return a.size() >= b.size() ? a.contains(b) : b.contains(a);
}
