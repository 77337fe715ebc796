// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "security/device_biometrics.h"

#include <QList>
#include <QObject>
#include <QStringList>

// User verification that follows a script: each prompt takes the next queued answer (true when
// none is queued), counts itself, and can be held open until released.
class FakeBiometrics final : public QObject, public DeviceBiometrics
{
    Q_OBJECT

public:
    QCoro::Task<bool> isAvailable() override;
    QCoro::Task<bool> authenticate(QString reason) override;

    void setAvailable(bool available) { m_available = available; }
    void queue(bool passed) { m_answers.append(passed); }
    // While held, prompts stay open until release() answers them.
    void hold() { m_held = true; }
    void release();

    [[nodiscard]] int prompts() const { return static_cast<int>(m_reasons.size()); }
    [[nodiscard]] const QStringList &reasons() const { return m_reasons; }
    [[nodiscard]] int open() const { return m_open; }

Q_SIGNALS:
    void released();

private:
    bool m_available = true;
    bool m_held = false;
    int m_open = 0;
    QList<bool> m_answers;
    QStringList m_reasons;
};
