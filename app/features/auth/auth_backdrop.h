// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// The sign-in screens' brand backdrop: a diagonal blue gradient whose lower edge bows downward,
// soft glows that wander on slow circles as `phase` runs from 0 to 1, and faint rings. Purely
// decorative.
class AuthBackdrop : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor startColor READ startColor WRITE setStartColor NOTIFY lookChanged)
    Q_PROPERTY(QColor endColor READ endColor WRITE setEndColor NOTIFY lookChanged)
    Q_PROPERTY(QColor glowColor READ glowColor WRITE setGlowColor NOTIFY lookChanged)
    // How far the middle of the lower edge hangs below its ends; 0 keeps it straight.
    Q_PROPERTY(qreal curveDepth READ curveDepth WRITE setCurveDepth NOTIFY lookChanged)
    Q_PROPERTY(qreal phase READ phase WRITE setPhase NOTIFY phaseChanged)

public:
    explicit AuthBackdrop(QQuickItem *parent = nullptr);

    [[nodiscard]] QColor startColor() const { return m_start; }
    void setStartColor(const QColor &color);
    [[nodiscard]] QColor endColor() const { return m_end; }
    void setEndColor(const QColor &color);
    [[nodiscard]] QColor glowColor() const { return m_glow; }
    void setGlowColor(const QColor &color);
    [[nodiscard]] qreal curveDepth() const { return m_curveDepth; }
    void setCurveDepth(qreal depth);
    [[nodiscard]] qreal phase() const { return m_phase; }
    void setPhase(qreal phase);

    // The outline: straight top and sides, the lower edge a downward bow.
    [[nodiscard]] static QPainterPath outline(QSizeF size, qreal curveDepth);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void lookChanged();
    void phaseChanged();

private:
    void setLook(QColor &field, const QColor &value);

    QColor m_start{0x1D, 0x4E, 0xD8};
    QColor m_end{0x0B, 0x1B, 0x3F};
    QColor m_glow{0xF5, 0xB9, 0x3B};
    qreal m_curveDepth = 0;
    qreal m_phase = 0;
    qreal m_paintedPhase = -1;
};
