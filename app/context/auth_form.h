// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "api/api_exception.h"
#include "context/account_session.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class AuthStore;

// What every account form shares (the sign-in screens and the settings dialogs): the session it
// works on, one service call at a time behind the busy flag, and the error banner. A call's
// outcome reaches the form only while the form still exists; busy is cleared whatever the outcome.
class AuthForm : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS
    // Left unset in QML, the application's session is used.
    Q_PROPERTY(AccountSession *session READ session WRITE setSession NOTIFY sessionChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)

public:
    explicit AuthForm(QObject *parent = nullptr);
    ~AuthForm() override;

    [[nodiscard]] AccountSession *session() const { return m_session; }
    void setSession(AccountSession *session);
    [[nodiscard]] bool busy() const { return m_busy; }
    [[nodiscard]] const QString &error() const { return m_error; }

    // What the screen does as it opens; QML runs it once the form is complete.
    virtual void open() {}

    void classBegin() override {}
    void componentComplete() override;

    // The banner of a development service, which hands out codes instead of mailing them.
    [[nodiscard]] static QString developmentNotice(const QString &code);

Q_SIGNALS:
    void sessionChanged();
    void busyChanged();
    void errorChanged();

protected:
    using Failure = std::function<bool(const ApiException &)>; // true: handled, no banner

    [[nodiscard]] AuthStore *store() const;
    void setError(const QString &error);
    // Clears what the previous attempt left on screen as a new one starts.
    virtual void clearMessages() { setError({}); }

    // Starts `call` unless one is running. When it ends and the form is still there, busy is
    // cleared, then `done` gets the result, or `failed` (when given) the failure, which
    // otherwise goes to the error banner.
    template<typename T>
    bool attempt(std::function<QCoro::Task<T>()> call, std::function<void(T)> done, Failure failed = {});
    bool attempt(std::function<QCoro::Task<>()> call, std::function<void()> done, Failure failed = {});

private:
    bool begin();
    void setBusy(bool busy);
    template<typename T>
    QCoro::Task<> finish(QCoro::Task<T> call, std::function<void(T)> done, Failure failed);
    static QCoro::Task<bool> completed(QCoro::Task<> call);

    QPointer<AccountSession> m_session;
    bool m_busy = false;
    QString m_error;
};

template<typename T>
bool AuthForm::attempt(std::function<QCoro::Task<T>()> call, std::function<void(T)> done, Failure failed)
{
    if (!begin())
        return false;
    // The task runs on by itself; the form learns its end through finish().
    auto running = finish<T>(call(), std::move(done), std::move(failed));
    Q_UNUSED(running);
    return true;
}

template<typename T>
QCoro::Task<> AuthForm::finish(QCoro::Task<T> call, std::function<void(T)> done, Failure failed)
{
    const QPointer<AuthForm> self(this);
    std::optional<T> value;
    std::optional<ApiException> failure;
    try {
        value.emplace(co_await std::move(call));
    } catch (const ApiException &e) {
        failure.emplace(e);
    }
    if (!self)
        co_return;
    setBusy(false);
    if (value)
        done(std::move(*value));
    else if (!failed || !failed(*failure))
        setError(failure->message());
}
