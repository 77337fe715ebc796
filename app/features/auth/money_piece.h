// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class QPainter;

// One of the floating pieces of the sign-in artwork: a banknote, a bank card or a gold coin,
// painted with a soft shadow inside the item's margins. `variant` picks the colourway.
class MoneyPiece : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Kind kind READ kind WRITE setKind NOTIFY lookChanged)
    Q_PROPERTY(int variant READ variant WRITE setVariant NOTIFY lookChanged)

public:
    enum Kind { Banknote, Card, Coin };
    Q_ENUM(Kind)

    explicit MoneyPiece(QQuickItem *parent = nullptr);

    [[nodiscard]] Kind kind() const { return m_kind; }
    void setKind(Kind kind);
    [[nodiscard]] int variant() const { return m_variant; }
    void setVariant(int variant);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void lookChanged();

private:
    void paintBanknote(QPainter *painter, const QRectF &body) const;
    void paintCard(QPainter *painter, const QRectF &body) const;
    void paintCoin(QPainter *painter, const QRectF &body) const;

    Kind m_kind = Banknote;
    int m_variant = 0;
};
