// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QQuickImageProvider>

class AuthStore;

// Serves the signed-in user's photo to image elements as "image://kovani/avatar/<version>".
class AvatarImageProvider : public QQuickImageProvider
{
public:
    explicit AvatarImageProvider(AuthStore *store);

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

private:
    AuthStore *m_store;
};
