// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The crop page's square viewport: the picked picture, moved and zoomed within the limits of
// AvatarCrop, under a veil outside the circle that the photo will be shown in. The item is the
// square; its smaller side is the viewport's side.
class AvatarCropper : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(bool decoded READ decoded NOTIFY pictureChanged)
    Q_PROPERTY(bool decodeFailed READ decodeFailed NOTIFY pictureChanged)
    Q_PROPERTY(double zoom READ zoom WRITE setZoom NOTIFY viewChanged)
    Q_PROPERTY(QPointF offset READ offset NOTIFY viewChanged)

public:
    // The decoder is asked for at most this many pixels a side.
    static constexpr int kMaxPictureSide = 2048;

    explicit AvatarCropper(QQuickItem *parent = nullptr);

    [[nodiscard]] const QUrl &source() const { return m_source; }
    void setSource(const QUrl &source);
    [[nodiscard]] bool decoded() const { return !m_picture.isNull(); }
    [[nodiscard]] bool decodeFailed() const { return m_decodeFailed; }
    [[nodiscard]] double zoom() const { return m_zoom; }
    void setZoom(double zoom);
    [[nodiscard]] QPointF offset() const { return m_offset; }
    [[nodiscard]] double side() const;
    [[nodiscard]] QSize pictureSize() const { return m_picture.size(); }

    Q_INVOKABLE void rotate();
    // A wheel step in the units of a wheel event's angle delta (120 a notch, up positive).
    Q_INVOKABLE void wheel(double angleDeltaY);
    // A drag or pinch: its start, then its scale and how far its focal point moved so far.
    Q_INVOKABLE void beginGesture();
    Q_INVOKABLE void updateGesture(double scale, QPointF moved);
    // The square as the JPEG to upload; empty when it could not be made.
    Q_INVOKABLE QByteArray save() const;

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void sourceChanged();
    void pictureChanged();
    void viewChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void setView(double zoom, QPointF offset);

    QUrl m_source;
    QImage m_picture;
    bool m_decodeFailed = false;
    double m_zoom = 1;
    QPointF m_offset;
    double m_gestureZoom = 1;
    QPointF m_gestureOffset;
};
