// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app_export.h"

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class QPainter;

// The decorative backdrop behind the main window: the page colour with three soft glows, four
// faint wavy ribbons across the lower third and a fade from the page colour at the top. It is
// painted once per size and colour set, never per frame.
class KOVANI_APP_EXPORT AppBackdrop : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor pageColor READ pageColor WRITE setPageColor NOTIFY paletteChanged)
    Q_PROPERTY(QColor primary READ primary WRITE setPrimary NOTIFY paletteChanged)
    Q_PROPERTY(QColor accent READ accent WRITE setAccent NOTIFY paletteChanged)
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY paletteChanged)

public:
    struct Palette
    {
        QColor page;
        QColor primary;
        QColor accent;
        bool dark = false;
        bool operator==(const Palette &) const = default;
    };

    explicit AppBackdrop(QQuickItem *parent = nullptr);

    [[nodiscard]] QColor pageColor() const { return m_palette.page; }
    void setPageColor(const QColor &color);
    [[nodiscard]] QColor primary() const { return m_palette.primary; }
    void setPrimary(const QColor &color);
    [[nodiscard]] QColor accent() const { return m_palette.accent; }
    void setAccent(const QColor &color);
    [[nodiscard]] bool dark() const { return m_palette.dark; }
    void setDark(bool dark);

    void paint(QPainter *painter) override;
    // The whole picture for `size`; shared by the item and anything that wants it as an image.
    static void paintBackdrop(QPainter &painter, QSizeF size, const Palette &palette);

Q_SIGNALS:
    void paletteChanged();

private:
    void setPalette(const Palette &palette);

    Palette m_palette;
};
