// SPDX-License-Identifier: GPL-3.0-or-later
#include "splash_item.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

SplashItem::SplashItem(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    // The same page colours as the app's light and dark themes, chosen the way the theme's
    // "follow the system" does, so the first screen takes over without a flash.
    const bool dark = QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
    m_background = dark ? QColor(0x0A1220) : QColor(0xF5F7FB);
    m_mark.load(QStringLiteral(":/kovani/images/kovani-mark.png"));
    setOpaquePainting(true);
}

void SplashItem::paint(QPainter *painter)
{
    painter->fillRect(QRectF(0, 0, width(), height()), m_background);
    if (m_mark.isNull())
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    const qreal side = 96;
    painter->drawImage(QRectF((width() - side) / 2, (height() - side) / 2, side, side), m_mark);
}
