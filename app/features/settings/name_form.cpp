// SPDX-License-Identifier: GPL-3.0-or-later
#include "name_form.h"

#include "account/auth_store.h"
#include "context/auth_validation.h"
#include "context/account_session.h"

NameForm::NameForm(QObject *parent) : AuthForm(parent), m_name(new FormField(this)) {}

void NameForm::prefill()
{
    // With no session the field starts empty rather than keeping an earlier value.
    m_name->setText(session() ? session()->displayName() : QString());
    m_name->setError({});
    setError({});
}

bool NameForm::save()
{
    // The raw text is validated; if the check fails, save returns false and no request is made.
    if (!m_name->check(AuthValidation::validateName(m_name->text())))
        return false;
    AuthStore *auth = store();
    // The store and the trimmed name are captured by value, so the request uses the name as it was
    // when save was called.
    const QString name = m_name->trimmed();
    attempt([=] { return auth->updateName(name); }, [this] { Q_EMIT saved(); },
            [this](const ApiException &e) {
                Q_EMIT failed(e.message());
                return true;
            });
    // True means only that the update was started; its outcome arrives later as saved() or
    // failed().
    return true;
}
