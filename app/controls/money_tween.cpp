// SPDX-License-Identifier: GPL-3.0-or-later
#include "money_tween.h"

#include <QEasingCurve>

#include <cmath>

MoneyTween::MoneyTween(QObject *parent) : QObject(parent)
{
    // The clock runs linearly; valueAt applies the curve, so tests and frames share one rule.
    m_clock.setStartValue(0.0);
    // Each frame's value runs from 0 to 1 over kDurationMs. It is mapped through valueAt using the
    // m_from and m_target that setTarget recorded.
    m_clock.setEndValue(1.0);
    m_clock.setDuration(kDurationMs);
    connect(&m_clock, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &t) { show(valueAt(m_from, m_target, t.toReal())); });
    // runningChanged fires on every state change of the clock, both when a count starts and when
    // it stops.
    connect(&m_clock, &QAbstractAnimation::stateChanged, this, &MoneyTween::runningChanged);
}

qint64 MoneyTween::valueAt(qint64 from, qint64 to, qreal progress)
{
    // At or past the end, the exact target is returned, so the last frame never carries rounding
    // error.
    if (progress >= 1.0)
        return to;
    // Negative progress is clamped to 0. Worked example: a count from 0 to 1000 at progress 0.5
    // eases to 1-(0.5)^3 = 0.875, which shows 875.
    const qreal eased = QEasingCurve(QEasingCurve::OutCubic).valueForProgress(std::max<qreal>(progress, 0));
    // In floating point so amounts of opposite signs never overflow.
    return from + std::llround((static_cast<double>(to) - static_cast<double>(from)) * eased);
}

void MoneyTween::setTarget(qint64 target)
{
    // A repeated target is ignored, but only after the first call. The first call always goes
    // through, even for 0, so targetChanged is emitted once.
    if (m_started && target == m_target)
        return;
    const bool first = !m_started;
    m_started = true;
    m_target = target;
    Q_EMIT targetChanged();
    // A count already running is stopped. The new one starts from whatever is on screen (m_shown),
    // not from the old start.
    m_clock.stop();
    // Three cases jump straight to the target with no count: the first value, animation off, or
    // the target already on screen.
    if (first || !m_animated || m_shown == target) {
        show(target);
        return;
    }
    m_from = m_shown;
    m_clock.start();
}

void MoneyTween::setAnimated(bool animated)
{
    if (animated == m_animated)
        return;
    m_animated = animated;
    Q_EMIT animatedChanged();
    // Turning animation off in mid-count lands on the target at once.
    if (!animated && running()) {
        m_clock.stop();
        show(m_target);
    }
}

bool MoneyTween::running() const
{
    return m_clock.state() == QAbstractAnimation::Running;
}

void MoneyTween::show(qint64 value)
{
    // shownChanged is sent only when the whole-unit value actually differs between frames.
    if (value == m_shown)
        return;
    m_shown = value;
    Q_EMIT shownChanged();
}
