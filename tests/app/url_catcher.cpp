// SPDX-License-Identifier: GPL-3.0-or-later
#include "url_catcher.h"

#include <QDesktopServices>

UrlCatcher::UrlCatcher(const QString &scheme, Mode mode) : m_scheme(scheme)
{
    // A handler method that does not exist makes the system report that it could not open.
    QDesktopServices::setUrlHandler(scheme, this, mode == Opens ? "open" : "noBrowserHere");
}

UrlCatcher::~UrlCatcher()
{
    QDesktopServices::unsetUrlHandler(m_scheme);
}
