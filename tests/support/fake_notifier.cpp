// SPDX-License-Identifier: GPL-3.0-or-later
#include "fake_notifier.h"

namespace {
// Returns true when the call should fail; an empty failure text means success, and the error is
// written only through a non-null pointer.
bool fail(const QString &failure, QString *error)
{
    if (failure.isEmpty())
        return false;
    if (error)
        *error = failure;
    return true;
}
} // namespace

bool FakeNotifier::initialise(QString *error)
{
    ++m_initCalls;
    return !fail(m_initFailure, error);
}

void FakeNotifier::cancel(int id)
{
    // Logged even when the id is not pending.
    m_cancelled.append(id);
    m_pending.remove(id);
}

bool FakeNotifier::schedule(int id, Instant at, const QString &title, const QString &body, QString *error)
{
    // Failed calls are counted too, and a failure leaves `pending` untouched; inserting under an
    // existing id replaces its entry.
    ++m_scheduleCalls;
    if (fail(m_scheduleFailure, error))
        return false;
    m_pending.insert(id, {at, title, body});
    return true;
}

void FakeNotifier::clearLog()
{
    // Only the call log is cleared; pending entries and set failures remain.
    m_cancelled.clear();
    m_initCalls = 0;
    m_scheduleCalls = 0;
}
