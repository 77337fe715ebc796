// SPDX-License-Identifier: GPL-3.0-or-later
#include "api/api_address.h"

#include <QHostAddress>
#include <QUrl>

#ifndef KOVANI_API_BASE_DEFAULT
// The fallback base when the build defines none: a loopback http address, which check accepts like
// any other.
#define KOVANI_API_BASE_DEFAULT "http://127.0.0.1:8787/api/v1"
#endif

namespace ApiAddress {

QString buildDefault()
{
    return QStringLiteral(KOVANI_API_BASE_DEFAULT);
}

Checked check(const QString &base)
{
    // Surrounding spaces are dropped before parsing, so an address pasted with a trailing newline
    // still passes.
    const QString trimmed = base.trimmed();
    const QUrl url(trimmed, QUrl::StrictMode);
    // StrictMode parsing plus these tests refuse an address with no host, and one with a query or
    // fragment, since request paths are appended to the base text.
    if (!url.isValid() || url.host().isEmpty() || !url.query().isEmpty() || !url.fragment().isEmpty())
        return {{}, QStringLiteral("The account service address \"%1\" is not a valid URL.").arg(trimmed)};
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http")) {
        const QString host = url.host();
        // Loopback means the name "localhost" in any letter case, or an IP literal QHostAddress
        // reports as loopback; a name that is not an IP literal parses to a null address, which is
        // not loopback.
        const bool loopback = host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0
            || QHostAddress(host).isLoopback();
        if (!loopback)
            return {{}, QStringLiteral("The account service address must use https unless it is on this computer.")};
    } else if (scheme != QLatin1String("https")) {
        return {{}, QStringLiteral("The account service address must start with https://.")};
    }
    QString clean = trimmed;
    while (clean.endsWith(QLatin1Char('/')))
        clean.chop(1);
    return {clean, {}};
}

Checked fromEnvironment(const QProcessEnvironment &env)
{
    const QString chosen = env.value(QStringLiteral("KOVANI_API_BASE"));
    // An empty KOVANI_API_BASE counts as unset, and the build default goes through check too, so a
    // refused default is reported like a refused variable.
    return check(chosen.isEmpty() ? buildDefault() : chosen);
}

} // namespace ApiAddress
