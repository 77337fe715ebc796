// SPDX-License-Identifier: GPL-3.0-or-later
#include "security/polkit_biometrics.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <qcoro/qcorosignal.h>

namespace {

// pkcheck's answers when polkit itself was reached; anything else is a failure to ask.
constexpr int kAuthorized = 0;
constexpr int kLastPolkitAnswer = 3; // 1 not authorized, 2 needs an agent, 3 dismissed

} // namespace

PolkitBiometrics::PolkitBiometrics(QString actionId, QString program)
    : m_actionId(std::move(actionId)),
      m_program(program.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("pkcheck")) : std::move(program))
{
}

QCoro::Task<int> PolkitBiometrics::run(QStringList extra, int timeoutMs)
{
    if (m_program.isEmpty())
        co_return -1;
    QStringList args{QStringLiteral("--action-id"), m_actionId, QStringLiteral("--process"),
                     QString::number(QCoreApplication::applicationPid())};
    args += extra;
    QProcess process;
    process.setStandardErrorFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &process, &QProcess::kill);
    process.start(m_program, args);
    if (timeoutMs >= 0)
        limit.start(timeoutMs);
    // A failed start and an exit both end in NotRunning; only the exit emits finished.
    while (process.state() != QProcess::NotRunning)
        co_await qCoro(&process, &QProcess::stateChanged);
    limit.stop();
    if (process.error() == QProcess::FailedToStart || process.exitStatus() != QProcess::NormalExit)
        co_return -1;
    co_return process.exitCode();
}

QCoro::Task<bool> PolkitBiometrics::isAvailable()
{
    // Asked without interaction, polkit answers at once; an exit beyond its answers means
    // there is no polkit to ask (no system bus, no daemon).
    const QStringList none;
    const int code = co_await run(none, kProbeTimeoutMs);
    co_return code >= kAuthorized && code <= kLastPolkitAnswer;
}

QCoro::Task<bool> PolkitBiometrics::authenticate(QString reason)
{
    if (!co_await isAvailable())
        co_return false;
    // The agent shows our reason where the action allows it; the prompt stays open as long
    // as the user needs.
    const QStringList args{QStringLiteral("--allow-user-interaction"), QStringLiteral("--detail"),
                           QStringLiteral("polkit.message"), reason};
    const int code = co_await run(args, -1);
    co_return code == kAuthorized;
}
