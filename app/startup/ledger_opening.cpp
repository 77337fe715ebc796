// SPDX-License-Identifier: GPL-3.0-or-later
#include "ledger_opening.h"

#include "finance/ledger_session.h"
#include "time/clock.h"

#include <QThread>

LedgerOpening::LedgerOpening(const QString &dataFolder, QObject *parent) : QObject(parent)
{
    // The session is built on the worker thread, and moveToThread can only push an object away
    // from the thread it lives on, so the target thread is captured here and the move happens
    // before the session is published under the lock.
    QThread *home = thread();
    m_thread.reset(QThread::create([this, dataFolder, home] {
        auto session = std::make_unique<LedgerSession>(dataFolder, &LedgerOpening::clock());
        session->moveToThread(home);
        {
            std::lock_guard lock(m_mutex);
            m_session = std::move(session);
            m_opened = true;
        }
        // Queued, so `opened` is emitted on this object's own thread after the lock is released;
        // by then isOpened() already returns true and take() yields the session.
        QMetaObject::invokeMethod(this, &LedgerOpening::opened, Qt::QueuedConnection);
    }));
    m_thread->setObjectName(QStringLiteral("kovani-ledger-opening"));
    m_thread->start();
}

LedgerOpening::~LedgerOpening()
{
    // Waiting keeps the worker from writing into members that are being destroyed.
    m_thread->wait();
}

const Clock &LedgerOpening::clock()
{
    static const SystemClock system;
    return system;
}

bool LedgerOpening::isOpened() const
{
    std::lock_guard lock(m_mutex);
    return m_opened;
}

std::unique_ptr<LedgerSession> LedgerOpening::take()
{
    std::lock_guard lock(m_mutex);
    return std::move(m_session);
}
