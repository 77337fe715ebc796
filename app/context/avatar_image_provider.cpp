// SPDX-License-Identifier: GPL-3.0-or-later
#include "avatar_image_provider.h"

#include "account/auth_store.h"

// Decodes the stored avatar bytes as JPEG for any id starting with "avatar", so the version suffix
// only serves to defeat caches. When a size is requested, the image is scaled to fill it while
// keeping its aspect ratio, and the final size is reported. Missing or undecodable data yields a
// null image.
AvatarImageProvider::AvatarImageProvider(AuthStore *store) : QQuickImageProvider(QQuickImageProvider::Image), m_store(store)
{
}

QImage AvatarImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    QImage image;
    if (id.startsWith(QLatin1String("avatar")) && m_store->avatar())
        image.loadFromData(*m_store->avatar(), "JPEG");
    if (!image.isNull() && requestedSize.isValid())
        image = image.scaled(requestedSize, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    if (size)
        *size = image.size();
    return image;
}
