// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "finance/finance_store.h"
#include "time/clock.h"

#include <QString>

#include <memory>

class PreferenceStore;
class QThread;

// The ledger of one data folder, opened for one command: the durable preference
// store (which also keeps other processes from writing the folder meanwhile) and
// the finance store on top of it.
class LedgerSession
{
public:
    // Opens the folder; on failure store() is null and error() says why.
    explicit LedgerSession(const QString &dataFolder, const Clock *clock);
    ~LedgerSession();

    [[nodiscard]] FinanceStore *store() const { return m_store.get(); }
    [[nodiscard]] const QString &error() const { return m_error; }
    // Something the user should know that did not stop the open (a damaged file kept aside).
    [[nodiscard]] const QString &warning() const { return m_warning; }

    // Writes every pending commit; false with error() set when they could not be stored.
    [[nodiscard]] bool save();

    // Hands the stores to `thread`, after opening the folder on another one; call it on the
    // thread that opened it.
    void moveToThread(QThread *thread);

private:
    std::unique_ptr<PreferenceStore> m_prefs;
    std::unique_ptr<FinanceStore> m_store;
    QString m_error;
    QString m_warning;
};
