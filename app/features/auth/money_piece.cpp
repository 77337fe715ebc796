// SPDX-License-Identifier: GPL-3.0-or-later
#include "money_piece.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

// The currency sign drawn on the note's medallion and on the coin.
const QString kRupee = QStringLiteral("\u20B9");

QColor alpha(QColor color, qreal a)
{
    // Returns a copy with its alpha replaced, whatever alpha the colour had before.
    color.setAlphaF(float(a));
    return color;
}

// A soft shadow below `shape`: the shape drawn a few times, each larger, lower and fainter.
void shadow(QPainter *painter, const QPainterPath &shape, qreal reach)
{
    painter->save();
    painter->setPen(Qt::NoPen);
    const QRectF box = shape.boundingRect();
    // The largest copy comes first: grow runs through reach, 3/4, 1/2 and 1/4 of reach. Every
    // layer uses the same faint colour, so the overlapping copies build up a darker core that
    // fades outward.
    for (int i = 4; i >= 1; --i) {
        const qreal grow = reach * i / 4.0;
        QTransform t;
        t.translate(box.center().x(), box.center().y() + reach * 0.55);
        // Scales about the box centre, and the first translate then moves the whole copy 0.55
        // times reach lower. This divides by the box size, which the callers keep positive.
        t.scale((box.width() + grow) / box.width(), (box.height() + grow) / box.height());
        t.translate(-box.center().x(), -box.center().y());
        painter->setBrush(QColor(4, 10, 30, 22));
        painter->drawPath(t.map(shape));
    }
    painter->restore();
}

QFont displayFont(qreal pixelSize, int weight = QFont::Bold)
{
    QFont font(QStringLiteral("Sora"));
    // Rounded to whole pixels and never below 1, so tiny items still get a valid font size.
    font.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    font.setWeight(QFont::Weight(weight));
    return font;
}

struct Colourway
{
    QColor light, dark, ink;
};

// The rounded body of a note or card: its shadow and diagonal gradient. Leaves the painter
// clipped to the body for the details; the caller restores it.
void paintFace(QPainter *painter, const QRectF &body, qreal radius, const Colourway &c)
{
    QPainterPath shape;
    shape.addRoundedRect(body, radius, radius);
    // The shadow reaches 16% of the body height.
    shadow(painter, shape, body.height() * 0.16);
    QLinearGradient fill(body.topLeft(), body.bottomRight());
    fill.setColorAt(0, c.light);
    fill.setColorAt(1, c.dark);
    painter->fillPath(shape, fill);
    painter->save();
    // This save pairs with the restore at the end of paintBanknote and paintCard; the clip keeps
    // their details inside the rounded body.
    painter->setClipPath(shape);
}

} // namespace

MoneyPiece::MoneyPiece(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &MoneyPiece::lookChanged, this, [this] { update(); });
}

void MoneyPiece::setKind(Kind kind)
{
    if (kind == m_kind)
        return;
    m_kind = kind;
    Q_EMIT lookChanged();
}

void MoneyPiece::setVariant(int variant)
{
    if (variant == m_variant)
        return;
    m_variant = variant;
    Q_EMIT lookChanged();
}

void MoneyPiece::paint(QPainter *painter)
{
    // The shadow needs room below and around the piece.
    const qreal margin = std::min(width(), height()) * 0.1;
    // For a 200×120 item the margin is 12 and the body is 176×93.6 at (12, 7.2). That leaves 1.6
    // margins below and 0.6 above, room for the lowered shadow.
    const QRectF body(margin, margin * 0.6, width() - 2 * margin, height() - 2.2 * margin);
    // Items too small for a body draw nothing, which also keeps shadow's divisions away from zero.
    if (body.width() <= 0 || body.height() <= 0)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    switch (m_kind) {
    case Banknote:
        paintBanknote(painter, body);
        break;
    case Card:
        paintCard(painter, body);
        break;
    case Coin:
        paintCoin(painter, body);
        break;
    }
}

void MoneyPiece::paintBanknote(QPainter *painter, const QRectF &body) const
{
    static const Colourway ways[] = {{QColor(0x4A, 0xDE, 0x9B), QColor(0x05, 0x7A, 0x55), QColor(0xEC, 0xFD, 0xF5)},
                                     {QColor(0xC4, 0xB5, 0xFD), QColor(0x6D, 0x28, 0xD9), QColor(0xF5, 0xF3, 0xFF)}};
    // The remainder of variant by 2 picks the colourway, and the same remainder picks the numeral
    // below.
    const Colourway &c = ways[m_variant % 2];
    const qreal h = body.height();
    paintFace(painter, body, h * 0.09, c);

    // Fine engraving: a fan of thin arcs behind the medallion.
    const QPointF medallion(body.left() + body.width() * 0.3, body.center().y());
    painter->setBrush(Qt::NoBrush);
    for (int i = 0; i < 6; ++i) {
        painter->setPen(QPen(alpha(c.ink, 0.12), 1));
        // There are six ellipses with radii from 0.36h to 0.86h in steps of 0.1h, each 1.25 times
        // wider than tall. With h = 93.6 that is about 34 to 80 pixels. The clip from paintFace
        // trims the parts beyond the note.
        const qreal r = h * (0.36 + 0.1 * i);
        painter->drawEllipse(medallion, r * 1.25, r);
    }
    // Inner frame.
    const qreal inset = h * 0.08;
    // Pen widths follow h but never drop below one pixel.
    painter->setPen(QPen(alpha(c.ink, 0.55), std::max<qreal>(1, h * 0.018)));
    painter->drawRoundedRect(body.adjusted(inset, inset, -inset, -inset), h * 0.05, h * 0.05);

    // The medallion with the currency sign.
    painter->setPen(Qt::NoPen);
    painter->setBrush(alpha(c.ink, 0.22));
    // A translucent fill goes first, then the same circle is stroked on top as a stronger outline.
    painter->drawEllipse(medallion, h * 0.27, h * 0.27);
    painter->setPen(QPen(alpha(c.ink, 0.7), std::max<qreal>(1, h * 0.016)));
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(medallion, h * 0.27, h * 0.27);
    painter->setPen(c.ink);
    painter->setFont(displayFont(h * 0.32));
    // The text box is a 0.6h square centred on the medallion, so the sign sits in the middle of
    // the 0.27h circle.
    painter->drawText(QRectF(medallion.x() - h * 0.3, medallion.y() - h * 0.3, h * 0.6, h * 0.6), Qt::AlignCenter,
                      kRupee);

    // Denomination and a few printed lines on the right.
    painter->setFont(displayFont(h * 0.2, QFont::ExtraBold));
    // The numeral box sits inside the frame, with its right edge two insets from the note's edge.
    const QRectF numeral(body.right() - inset * 2 - h * 0.9, body.top() + inset * 1.4, h * 0.9, h * 0.26);
    painter->drawText(numeral, Qt::AlignRight | Qt::AlignVCenter, m_variant % 2 ? QStringLiteral("200")
                                                                                 : QStringLiteral("500"));
    painter->setPen(Qt::NoPen);
    painter->setBrush(alpha(c.ink, 0.45));
    const qreal lineW = body.width() * 0.3;
    for (int i = 0; i < 3; ++i) {
        // The bars shrink by 22% each, to 100%, 78% and 56% of lineW. They are right-aligned and
        // stacked upward 0.09h apart from the bottom.
        const qreal w = lineW * (1.0 - 0.22 * i);
        painter->drawRoundedRect(QRectF(body.right() - inset * 2 - w, body.bottom() - inset * 2.2 - i * h * 0.09, w,
                                        h * 0.035),
                                 h * 0.02, h * 0.02);
    }
    // Undoes the clip set in paintFace.
    painter->restore();
}

void MoneyPiece::paintCard(QPainter *painter, const QRectF &body) const
{
    static const Colourway ways[] = {{QColor(0x33, 0x41, 0x55), QColor(0x0B, 0x11, 0x20), QColor(0xF8, 0xFA, 0xFC)},
                                     {QColor(0xFD, 0xE6, 0x8A), QColor(0xE8, 0x8C, 0x0B), QColor(0x3B, 0x2A, 0x00)}};
    const Colourway &c = ways[m_variant % 2];
    const qreal h = body.height();
    const qreal w = body.width();
    paintFace(painter, body, h * 0.1, c);

    // A sheen across the card.
    QPainterPath sheen;
    // A band from 45–75% of the width at the top to 5–35% at the bottom, so the sheen leans left
    // as it falls.
    sheen.moveTo(body.left() + w * 0.45, body.top());
    sheen.lineTo(body.left() + w * 0.75, body.top());
    sheen.lineTo(body.left() + w * 0.35, body.bottom());
    sheen.lineTo(body.left() + w * 0.05, body.bottom());
    sheen.closeSubpath();
    painter->fillPath(sheen, alpha(Qt::white, 0.08));

    // The chip.
    const QRectF chip(body.left() + w * 0.1, body.top() + h * 0.3, w * 0.15, h * 0.22);
    QLinearGradient gold(chip.topLeft(), chip.bottomRight());
    gold.setColorAt(0, QColor(0xFD, 0xE6, 0x8A));
    gold.setColorAt(1, QColor(0xC2, 0x8A, 0x1A));
    painter->setPen(QPen(QColor(0x9A, 0x6B, 0x12, 160), 0.8));
    painter->setBrush(gold);
    painter->drawRoundedRect(chip, h * 0.04, h * 0.04);
    // Two lines through the chip's centre divide it into four contact pads.
    painter->drawLine(QPointF(chip.left(), chip.center().y()), QPointF(chip.right(), chip.center().y()));
    painter->drawLine(QPointF(chip.center().x(), chip.top()), QPointF(chip.center().x(), chip.bottom()));

    // Contactless waves.
    painter->setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        painter->setPen(QPen(alpha(c.ink, 0.7), std::max<qreal>(1, h * 0.022), Qt::SolidLine, Qt::RoundCap));
        const qreal r = h * (0.06 + 0.05 * i);
        const QPointF centre(chip.right() + w * 0.05, chip.center().y());
        // Qt measures arc angles in sixteenths of a degree. Here the arc starts at -40° and spans
        // 80°, centred on the 3 o'clock direction, so the waves open to the right of the chip. The
        // radii grow 0.06h, 0.11h and 0.16h from one shared centre.
        painter->drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), -40 * 16, 80 * 16);
    }

    // Masked number.
    painter->setPen(alpha(c.ink, 0.9));
    painter->setFont(displayFont(h * 0.11, QFont::DemiBold));
    painter->drawText(QRectF(body.left() + w * 0.1, body.top() + h * 0.6, w * 0.8, h * 0.16), Qt::AlignLeft | Qt::AlignVCenter,
                      m_variant % 2 ? QStringLiteral("\u2022\u2022\u2022\u2022  7305") : QStringLiteral("\u2022\u2022\u2022\u2022  4821"));

    // The network's mark: two overlapping discs.
    const qreal r = h * 0.09;
    const QPointF right(body.right() - w * 0.1, body.bottom() - h * 0.17);
    painter->setPen(Qt::NoPen);
    painter->setBrush(alpha(c.ink, 0.55));
    // The left disc's centre is 1.2r away, less than 2r, so the two discs overlap.
    painter->drawEllipse(right - QPointF(r * 1.2, 0), r, r);
    painter->setBrush(alpha(c.ink, 0.3));
    painter->drawEllipse(right, r, r);
    // Undoes the clip set in paintFace.
    painter->restore();
}

void MoneyPiece::paintCoin(QPainter *painter, const QRectF &body) const
{
    // The coin ignores variant. It uses the body's smaller side, so the disc stays round and
    // centred in a wide or tall body.
    const qreal d = std::min(body.width(), body.height());
    const QRectF disc(body.center().x() - d / 2, body.center().y() - d / 2, d, d);
    QPainterPath shape;
    shape.addEllipse(disc);
    shadow(painter, shape, d * 0.12);

    // The gradient centre sits up and to the left, so that side is bright and the far edge
    // darkens.
    QRadialGradient fill(disc.left() + d * 0.32, disc.top() + d * 0.28, d * 0.85);
    fill.setColorAt(0, QColor(0xFE, 0xF3, 0xC7));
    fill.setColorAt(0.35, QColor(0xFB, 0xBF, 0x24));
    fill.setColorAt(0.8, QColor(0xD9, 0x77, 0x06));
    fill.setColorAt(1, QColor(0x92, 0x40, 0x0E));
    painter->fillPath(shape, fill);

    // Rim and inner ring.
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(QColor(0x92, 0x40, 0x0E, 150), std::max<qreal>(1, d * 0.03)));
    // The rim is inset by half its pen width (0.03d / 2), so the stroke stays inside the disc.
    painter->drawEllipse(disc.adjusted(d * 0.015, d * 0.015, -d * 0.015, -d * 0.015));
    painter->setPen(QPen(QColor(0xFF, 0xF7, 0xD6, 170), std::max<qreal>(1, d * 0.02)));
    const qreal inner = d * 0.13;
    painter->drawEllipse(disc.adjusted(inner, inner, -inner, -inner));

    // The embossed sign: a light edge under a darker face.
    painter->setFont(displayFont(d * 0.42, QFont::ExtraBold));
    painter->setPen(QColor(0xFF, 0xF7, 0xD6, 200));
    // A light copy is shifted slightly down and right, then the dark copy is drawn over it,
    // leaving a thin light edge.
    painter->drawText(disc.translated(d * 0.012, d * 0.018), Qt::AlignCenter, kRupee);
    painter->setPen(QColor(0x92, 0x40, 0x0E));
    painter->drawText(disc, Qt::AlignCenter, kRupee);

    // A highlight on the upper left.
    QRadialGradient shine(disc.left() + d * 0.3, disc.top() + d * 0.22, d * 0.3);
    shine.setColorAt(0, alpha(Qt::white, 0.55));
    shine.setColorAt(1, alpha(Qt::white, 0));
    painter->setPen(Qt::NoPen);
    painter->setBrush(shine);
    // The whole disc is drawn with the shine brush, which is fully transparent beyond 0.3d from
    // its centre, so only the upper left glows.
    painter->drawEllipse(disc);
}
