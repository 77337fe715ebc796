// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// One generated avatar as the picker shows it: a disc of the preset's gradient with its icon.
class AvatarPresetDisc : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    // The preset's place in AvatarPresets::all().
    Q_PROPERTY(int preset READ preset WRITE setPreset NOTIFY presetChanged)

public:
    explicit AvatarPresetDisc(QQuickItem *parent = nullptr);

    [[nodiscard]] int preset() const { return m_preset; }
    void setPreset(int preset);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void presetChanged();

private:
    int m_preset = 0;
};
