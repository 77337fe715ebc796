// SPDX-License-Identifier: GPL-3.0-or-later
#include "mail/smtp_settings.h"

#include <QHostAddress>

SmtpSettings::Read SmtpSettings::fromEnvironment(const QProcessEnvironment &env)
{
    // A missing or blank host gives no settings and no error, which tells the caller that SMTP is
    // not configured.
    SmtpSettings s;
    s.host = env.value(QStringLiteral("KOVANI_SMTP_HOST")).trimmed();
    if (s.host.isEmpty())
        return {};
    s.user = env.value(QStringLiteral("KOVANI_SMTP_USER"));
    s.password = env.value(QStringLiteral("KOVANI_SMTP_PASSWORD"));
    s.sender = env.value(QStringLiteral("KOVANI_SMTP_FROM")).trimmed();
    // Case does not matter, so "TLS" means tls; an unset variable means starttls.
    const QString security = env.value(QStringLiteral("KOVANI_SMTP_SECURITY"), QStringLiteral("starttls")).toLower();
    if (security == QLatin1String("tls"))
        s.security = Security::Tls;
    else if (security == QLatin1String("none"))
        s.security = Security::None;
    else if (security != QLatin1String("starttls"))
        return {std::nullopt, QStringLiteral("KOVANI_SMTP_SECURITY must be starttls, tls or none.")};
    const QString port = env.value(QStringLiteral("KOVANI_SMTP_PORT"));
    // An explicit port wins; otherwise tls uses 465, while starttls and none keep the struct's
    // 587.
    if (!port.isEmpty()) {
        bool ok = false;
        const uint p = port.toUInt(&ok);
        if (!ok || p == 0 || p > 65535)
            return {std::nullopt, QStringLiteral("KOVANI_SMTP_PORT must be a port number.")};
        s.port = static_cast<quint16>(p);
    } else if (s.security == Security::Tls) {
        s.port = 465;
    }
    // The loopback rule below accepts a loopback IP address or the exact name localhost, so any
    // other name for this machine is refused with none.
    if (s.sender.isEmpty())
        return {std::nullopt, QStringLiteral("KOVANI_SMTP_FROM must name the sender address.")};
    // Passwords and codes must not cross the network in the clear.
    if (s.security == Security::None && !QHostAddress(s.host).isLoopback() && s.host != QLatin1String("localhost"))
        return {std::nullopt, QStringLiteral("KOVANI_SMTP_SECURITY=none is only allowed for a mail server on this machine.")};
    return {s, {}};
}
