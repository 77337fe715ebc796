// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows_channel.h"

#include <QDebug>

bool WindowsChannel::available(QString *error)
{
    std::wstring why;
    // open() puts the tray icon up when it is missing, so asking whether notifications are
    // available also shows the icon.
    if (m_area.open(&why))
        return true;
    if (error)
        *error = QString::fromStdWString(why);
    return false;
}

void WindowsChannel::show(const QString &title, const QString &body)
{
    std::wstring why;
    // show() has no way to report a failure, so the shell's reason is only logged.
    if (!m_area.show(title.toStdWString(), body.toStdWString(), &why))
        qWarning().noquote() << QStringLiteral("Notifications: ") + QString::fromStdWString(why);
}
