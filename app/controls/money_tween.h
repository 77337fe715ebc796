// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QVariantAnimation>
#include <QtQml/qqmlregistration.h>

// The amount a counting money label shows: the first value directly, every later one reached
// from whatever is on screen over 700 ms (ease-out cubic), in whole minor units at every frame.
class MoneyTween : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(qint64 shown READ shown NOTIFY shownChanged)
    // Off (reduced motion) jumps straight to every new value.
    Q_PROPERTY(bool animated READ animated WRITE setAnimated NOTIFY animatedChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)

public:
    static constexpr int kDurationMs = 700;

    explicit MoneyTween(QObject *parent = nullptr);

    [[nodiscard]] qint64 target() const { return m_target; }
    void setTarget(qint64 target);
    [[nodiscard]] qint64 shown() const { return m_shown; }
    [[nodiscard]] bool animated() const { return m_animated; }
    void setAnimated(bool animated);
    [[nodiscard]] bool running() const;

    // The amount shown at linear time `progress` (0..1) of a count from `from` to `to`.
    [[nodiscard]] static qint64 valueAt(qint64 from, qint64 to, qreal progress);

Q_SIGNALS:
    void targetChanged();
    void shownChanged();
    void animatedChanged();
    void runningChanged();

private:
    void show(qint64 value);

    QVariantAnimation m_clock;
    qint64 m_target = 0;
    qint64 m_from = 0;
    qint64 m_shown = 0;
    bool m_animated = true;
    bool m_started = false;
};
