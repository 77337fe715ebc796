// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_context.h"

FinanceStore *CliContext::ledger()
{
    // The session is created on the first call and reused afterwards, so its warning is printed
    // once. When the store cannot be opened, the error is printed again on every call.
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

FinanceStore *CliContext::ledgerWithWallet()
{
    FinanceStore *store = ledger();
    // A null ledger passes straight through, since ledger() has already printed its reason.
    if (store && !store->hasWallet()) {
        m_io.err << "error: there is no wallet yet. Add one with: kovani-cli wallet add NAME CODE" << Qt::endl;
        return nullptr;
    }
    return store;
}

bool CliContext::save()
{
    // With no session, nothing was opened and nothing can have changed, so there is nothing to
    // store.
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

// Parse errors come first, with their reason. A missing first word becomes an empty name that
// matches no subcommand, giving plain usage.
int runSubcommand(const QStringList &args, CliContext &ctx, const CliArgs::Accepted &accepted, const QString &usage,
                  std::initializer_list<Subcommand> subcommands)
{
    const CliArgs a = CliArgs::parse(args, accepted);
    if (!a.error().isEmpty())
        return usageError(ctx.io(), usage, a.error());
    const QString name = a.positional().value(0);
    for (const Subcommand &sub : subcommands) {
        if (name != QLatin1String(sub.word))
            continue;
        // The count includes the subcommand word itself. For example, words = 2 accepts "use ID"
        // and refuses "use" alone or "use A B".
        if (sub.words != 0 && a.positional().size() != sub.words)
            return usageError(ctx.io(), usage);
        return sub.run(a, ctx);
    }
    return usageError(ctx.io(), usage);
}

int saveAndShow(const CliArgs &a, CliContext &ctx, const QString &json, const QString &line)
{
    // Stores before printing, so the record is shown only once it is on disk. A failed save has
    // already printed its reason.
    if (!ctx.save())
        return ExitFailure;
    ctx.io().out << (a.flag(QStringLiteral("--json")) ? json : line) << Qt::endl;
    return ExitOk;
}
