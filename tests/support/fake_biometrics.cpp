// SPDX-License-Identifier: GPL-3.0-or-later
#include "fake_biometrics.h"

#include <qcoro/qcorosignal.h>

QCoro::Task<bool> FakeBiometrics::isAvailable()
{
    co_return m_available;
}

QCoro::Task<bool> FakeBiometrics::authenticate(QString reason)
{
    // When unavailable, the prompt is refused at once and its reason is not recorded.
    if (!m_available)
        co_return false;
    m_reasons.append(reason);
    if (m_held) {
        // Counted as open while held, until `release` emits `released`.
        ++m_open;
        co_await qCoro(this, &FakeBiometrics::released);
        --m_open;
    }
    // Queued answers are used in order, and the answer is true once the queue is empty.
    co_return m_answers.isEmpty() ? true : m_answers.takeFirst();
}

void FakeBiometrics::release()
{
    // The hold is cleared before emitting, so prompts started afterwards answer at once.
    m_held = false;
    Q_EMIT released();
}
