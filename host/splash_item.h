// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>

// What the window shows for the moment between appearing and the app's first screen: the page
// colour with the product mark in the middle.
class SplashItem : public QQuickPaintedItem
{
    Q_OBJECT

public:
    explicit SplashItem(QQuickItem *parent = nullptr);

    void paint(QPainter *painter) override;

private:
    QColor m_background;
    QImage m_mark;
};
