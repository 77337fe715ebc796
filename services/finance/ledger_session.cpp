// SPDX-License-Identifier: GPL-3.0-or-later
#include "ledger_session.h"

#include "persistence/sqlite_preference_store.h"

#include <QDir>

LedgerSession::LedgerSession(const QString &dataFolder, const Clock *clock)
{
    auto opened = SqlitePreferenceStore::open(dataFolder);
    // If the preference store cannot be opened, m_error is set and m_store stays null, which is
    // how callers see the failure.
    if (!opened.store) {
        m_error = opened.error;
        return;
    }
    m_warning = opened.warning;
    m_prefs = std::move(opened.store);
    QString error;
    // The finance store reads through m_prefs, so m_prefs has to be in place before this call.
    m_store = FinanceStore::load(m_prefs.get(), clock, nullptr, &error);
    if (!m_store)
        m_error = QStringLiteral("The ledger in %1 could not be read: %2.").arg(QDir::toNativeSeparators(dataFolder), error);
}

LedgerSession::~LedgerSession()
{
    // The finance store is released before the flush, so the flush is the last thing done with the
    // preference store.
    m_store.reset();
    if (m_prefs)
        m_prefs->flush();
}

void LedgerSession::moveToThread(QThread *thread)
{
    if (m_prefs)
        m_prefs->moveToThread(thread);
    if (m_store)
        m_store->moveToThread(thread);
}

bool LedgerSession::save()
{
    if (!m_prefs)
        return false;
    if (m_prefs->flush())
        return true;
    // On failure the store's save error is copied into m_error.
    m_error = m_prefs->saveError();
    return false;
}
