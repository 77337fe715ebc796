// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app_export.h"

#include <QObject>
#include <QString>

#include <memory>
#include <mutex>

class Clock;
class LedgerSession;
class QThread;

// Opens a data folder's ledger on a thread of its own, so that the window keeps drawing and
// answering input while a large ledger is read and checked. The stores it opens belong to the
// thread that made it once `opened` has come (on that thread).
class KOVANI_APP_EXPORT LedgerOpening : public QObject
{
    Q_OBJECT

public:
    // Starts at once. The ledger's clock is the system's (see clock()).
    explicit LedgerOpening(const QString &dataFolder, QObject *parent = nullptr);
    // Waits for the opening to end; closes the ledger unless it was taken.
    ~LedgerOpening() override;

    // The clock the ledger is opened with, alive for the whole run.
    [[nodiscard]] static const Clock &clock();

    [[nodiscard]] bool isOpened() const;
    // The opened ledger (its error set when it could not be opened), once; null before.
    [[nodiscard]] std::unique_ptr<LedgerSession> take();

Q_SIGNALS:
    void opened();

private:
    std::unique_ptr<QThread> m_thread;
    mutable std::mutex m_mutex;
    std::unique_ptr<LedgerSession> m_session;
    bool m_opened = false;
};
