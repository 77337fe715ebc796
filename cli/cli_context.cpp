// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_context.h"

FinanceStore *CliContext::ledger()
{
    if (!m_session) {
        m_session = std::make_unique<LedgerSession>(m_dataFolder, m_clock);
        if (!m_session->warning().isEmpty())
            m_io.err << "warning: " << m_session->warning() << Qt::endl;
    }
    if (!m_session->store()) {
        m_io.err << "error: " << m_session->error() << Qt::endl;
        return nullptr;
    }
    return m_session->store();
}

bool CliContext::save()
{
    if (!m_session || m_session->save())
        return true;
    m_io.err << "error: " << m_session->error() << Qt::endl;
    return false;
}

int usageError(CliIo &io, const QString &usage, const QString &reason)
{
    if (!reason.isEmpty())
        io.err << "error: " << reason << Qt::endl;
    io.err << "usage: kovani-cli " << usage << Qt::endl;
    return ExitUsage;
}
