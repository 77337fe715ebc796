// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPainter>

// A photo of a receipt as the picker would keep it: a paper slip with lines of print on a
// dark table, as JPEG bytes.
inline QByteArray receiptJpeg(QSize size = {600, 800})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(40, 44, 52));
    QPainter p(&image);
    const QRect paper(size.width() / 4, size.height() / 14, size.width() / 2, size.height() * 12 / 14);
    p.fillRect(paper, QColor(250, 248, 240));
    for (int y = paper.top() + 50; y < paper.bottom() - 40; y += 40)
        p.fillRect(paper.left() + 30, y, (y / 40) % 2 ? paper.width() - 60 : paper.width() / 2, 10, QColor(90, 90, 90));
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 75);
    return bytes;
}
