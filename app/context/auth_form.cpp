// SPDX-License-Identifier: GPL-3.0-or-later
#include "auth_form.h"

#include "context/account_session.h"
#include "context/app_context.h"

#include <QQmlEngine>

// Provides what the account forms share: finding the session, the busy flag, the error banner and
// running one service call at a time. attempt starts a call only when begin finds the form idle
// with a store, clearing old messages and setting busy. The header's finish coroutine later clears
// busy and routes the result or the failure. componentComplete takes the app's session when QML
// left it unset, then runs open(). The overload for calls without a result wraps them through
// completed, so both kinds take the same templated path.
AuthForm::AuthForm(QObject *parent) : QObject(parent) {}

AuthForm::~AuthForm() = default;

void AuthForm::setSession(AccountSession *session)
{
    if (session == m_session)
        return;
    m_session = session;
    Q_EMIT sessionChanged();
}

void AuthForm::componentComplete()
{
    if (!m_session) {
        if (AppContext *context = AppContext::of(qmlEngine(this)))
            setSession(context->session());
    }
    open();
}

QString AuthForm::developmentNotice(const QString &code)
{
    return QStringLiteral("Development build: no email is sent. Your code is %1 (filled in for you).").arg(code);
}

AuthStore *AuthForm::store() const
{
    return m_session ? &m_session->store() : nullptr;
}

void AuthForm::setError(const QString &error)
{
    if (error == m_error)
        return;
    m_error = error;
    Q_EMIT errorChanged();
}

bool AuthForm::begin()
{
    if (m_busy || !store())
        return false;
    clearMessages();
    setBusy(true);
    return true;
}

void AuthForm::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

bool AuthForm::attempt(std::function<QCoro::Task<>()> call, std::function<void()> done, Failure failed)
{
    return attempt<bool>([call = std::move(call)] { return completed(call()); },
                         [done = std::move(done)](bool) { done(); }, std::move(failed));
}

QCoro::Task<bool> AuthForm::completed(QCoro::Task<> call)
{
    co_await std::move(call);
    co_return true;
}
