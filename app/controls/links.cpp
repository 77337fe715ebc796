// SPDX-License-Identifier: GPL-3.0-or-later
#include "links.h"

#include "toast_center.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

Links::Links(ToastCenter *toasts, QString supportEmail, QObject *parent)
    : QObject(parent), m_toasts(toasts), m_supportEmail(std::move(supportEmail))
{
}

void Links::openUrl(const QString &address)
{
    // StrictMode makes a malformed address fail to parse rather than be patched up. A relative
    // address with no scheme is refused as well, so it ends in the error toast instead of reaching
    // the system opener.
    const QUrl url(address, QUrl::StrictMode);
    // The checks short-circuit, so QDesktopServices::openUrl is only tried on a valid absolute
    // URL.
    if (!url.isValid() || url.isRelative() || !QDesktopServices::openUrl(url))
        m_toasts->show(QStringLiteral("Could not open ") + address, ToastCenter::Error);
}

void Links::copyText()
{
    // This always copies the stored support address, whatever QML shows. Nothing checks the
    // clipboard afterwards, so the success toast always follows.
    QGuiApplication::clipboard()->setText(m_supportEmail);
    m_toasts->show(QStringLiteral("Email address copied"), ToastCenter::Success, QStringLiteral("content_copy"));
}

QString Links::displayAddress(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    // An address with no host, such as a mailto: one, comes back exactly as given.
    if (!url.isValid() || url.host().isEmpty())
        return address;
    QString shown = url.host() + url.path();
    // Every trailing slash is chopped, not just one: "host/a//" ends as "host/a".
    while (shown.endsWith(u'/'))
        shown.chop(1);
    return shown;
}
