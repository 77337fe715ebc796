// SPDX-License-Identifier: GPL-3.0-or-later
#include "avatar_image.h"

#include <QPainter>
#include <QPainterPath>
#include <QQmlEngine>
#include <QQuickImageProvider>

AvatarImage::AvatarImage(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void AvatarImage::setSource(const QUrl &source)
{
    if (source == m_source)
        return;
    m_source = source;
    // Read before sourceChanged, so a handler checking ready() sees the new result.
    m_image = read(source);
    Q_EMIT sourceChanged();
    update();
}

QImage AvatarImage::read(const QUrl &source) const
{
    if (source.isEmpty())
        return {};
    if (source.scheme() == QLatin1String("image")) {
        QQmlEngine *engine = qmlEngine(this);
        // Only providers of the plain image type are used; another provider kind, an unknown host
        // or no engine gives no picture.
        auto *provider = engine ? dynamic_cast<QQuickImageProvider *>(engine->imageProvider(source.host())) : nullptr;
        if (!provider || provider->imageType() != QQmlImageProviderBase::Image)
            return {};
        QSize size;
        // The host names the provider, and the path without its leading slash is the id; the empty
        // requested size asks for no particular size.
        return provider->requestImage(source.path().mid(1), &size, QSize());
    }
    if (source.scheme() == QLatin1String("qrc"))
        return QImage(QLatin1Char(':') + source.path());
    // Any other scheme, such as http, gives a null image.
    return source.isLocalFile() ? QImage(source.toLocalFile()) : QImage();
}

void AvatarImage::paint(QPainter *painter)
{
    if (m_image.isNull() || width() <= 0 || height() <= 0)
        return;
    const QRectF box(0, 0, width(), height());
    // Fill the circle: crop the picture's middle to the box's proportions.
    const QSizeF scaled = QSizeF(m_image.size()).scaled(box.size(), Qt::KeepAspectRatioByExpanding);
    const QRectF target(box.center().x() - scaled.width() / 2, box.center().y() - scaled.height() / 2, scaled.width(),
                        scaled.height());
    QPainterPath circle;
    circle.addEllipse(box);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    // The circle clips the drawing, so the parts of the image outside the box's ellipse are not
    // painted.
    painter->setClipPath(circle);
    painter->drawImage(target, m_image);
}
