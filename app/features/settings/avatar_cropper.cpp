// SPDX-License-Identifier: GPL-3.0-or-later
#include "avatar_cropper.h"

#include "avatar_crop.h"
#include "avatar_presets.h"
#include "context/picture_reader.h"

#include <QPainter>
#include <QPainterPath>

// A Quick item that shows the picked picture in a centred square sized by the item's smaller side.
// The user can pan, pinch, wheel-zoom and rotate the picture, and save turns the square into the
// avatar JPEG. Changes of zoom and offset go through setView, which re-clamps the offset against
// the current picture and side and signals only on a change. A new source or a rotation resets the
// view to zoom 1, centred. A gesture is relative: beginGesture snapshots zoom and offset, and each
// updateGesture applies its scale and movement to that snapshot.
AvatarCropper::AvatarCropper(QQuickItem *parent) : QQuickPaintedItem(parent) {}

void AvatarCropper::setSource(const QUrl &source)
{
    if (source == m_source)
        return;
    m_source = source;
    Q_EMIT sourceChanged();
    // Only local files are decoded. Any other URL, or a failed decode, leaves a null picture and
    // sets decodeFailed.
    m_picture = source.isLocalFile() ? readUprightPicture(source.toLocalFile(), kMaxPictureSide) : QImage();
    m_decodeFailed = m_picture.isNull();
    Q_EMIT pictureChanged();
    // Resets the view to zoom 1, centred. setView still signals only if the previous view
    // differed.
    setView(1, {});
}

double AvatarCropper::side() const
{
    return std::min(width(), height());
}

void AvatarCropper::setZoom(double zoom)
{
    setView(AvatarCrop::clampZoom(zoom), m_offset);
}

void AvatarCropper::rotate()
{
    if (m_picture.isNull())
        return;
    m_picture = AvatarCrop::rotatedClockwise(m_picture);
    Q_EMIT pictureChanged();
    setView(1, {});
    update();
}

void AvatarCropper::wheel(double angleDeltaY)
{
    // A wheel turned towards the user (negative) scrolls down, which zooms out.
    setView(AvatarCrop::wheelZoom(m_zoom, -angleDeltaY), m_offset);
}

void AvatarCropper::beginGesture()
{
    m_gestureZoom = m_zoom;
    m_gestureOffset = m_offset;
}

void AvatarCropper::updateGesture(double scale, QPointF moved)
{
    // Taken against the snapshot rather than the current view, so repeated updates within one
    // gesture do not compound.
    setView(AvatarCrop::clampZoom(m_gestureZoom * scale), m_gestureOffset + moved);
}

QByteArray AvatarCropper::save() const
{
    if (m_picture.isNull())
        return {};
    // Uses the on-screen side, the same one clampOffset used for the view, so the export matches
    // what is shown.
    return avatarJpegFromImage(AvatarCrop::cropped(m_picture, side(), m_zoom, m_offset));
}

void AvatarCropper::setView(double zoom, QPointF offset)
{
    const QPointF clamped = AvatarCrop::clampOffset(offset, m_picture.size(), side(), zoom);
    if (qFuzzyCompare(zoom, m_zoom) && clamped == m_offset)
        return;
    m_zoom = zoom;
    m_offset = clamped;
    Q_EMIT viewChanged();
    update();
}

void AvatarCropper::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // A resize changes side(), so the offset is re-clamped against the new square.
    setView(m_zoom, m_offset);
    update();
}

void AvatarCropper::paint(QPainter *painter)
{
    const double s = side();
    if (m_picture.isNull() || s <= 0)
        return;
    const QRectF square((width() - s) / 2, (height() - s) / 2, s, s);
    const double scale = AvatarCrop::pixelScale(s, m_picture.size(), m_zoom);
    painter->save();
    painter->setClipRect(square);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->translate(square.center() + m_offset);
    painter->scale(scale, scale);
    painter->drawImage(QPointF(-m_picture.width() / 2.0, -m_picture.height() / 2.0), m_picture);
    painter->restore();

    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath veil;
    // With the odd-even rule the ellipse becomes a hole in the rectangle, so the veil darkens only
    // the corners outside the circle.
    veil.setFillRule(Qt::OddEvenFill);
    veil.addRect(square);
    veil.addEllipse(square);
    painter->fillPath(veil, QColor(0, 0, 0, 153));
    painter->setPen(QPen(Qt::white, 2));
    painter->setBrush(Qt::NoBrush);
    // The ring is inset by 1, half the 2-pixel pen width, so its stroke stays inside the square.
    painter->drawEllipse(square.adjusted(1, 1, -1, -1));
}
