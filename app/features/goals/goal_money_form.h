// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "context/amount_form.h"

#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class ToastCenter;

// The money sheet of one goal: putting money in or taking it out. Only tracks the goal;
// no transaction is made. Taking out more than the goal holds is refused.
class GoalMoneyForm : public AmountForm
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool takeOut READ takeOut NOTIFY started)
    Q_PROPERTY(QString title READ title NOTIFY started)
    Q_PROPERTY(QString line READ line NOTIFY started)
    Q_PROPERTY(QString amountLabel READ amountLabel NOTIFY started)
    Q_PROPERTY(QString submitLabel READ submitLabel NOTIFY started)
    // {label, text}: a chip's label and the plain amount it puts in the field.
    Q_PROPERTY(QVariantList suggestions READ suggestions NOTIFY started)

public:
    explicit GoalMoneyForm(QObject *parent = nullptr);

    // Services for a form made in C++ (with setStore()); one made by QML takes them from
    // the app's context.
    void setToasts(ToastCenter *toasts);

    Q_INVOKABLE void start(const QString &goalId, bool takeOut);
    // Checks and applies; true when the sheet may close. Reaching the target says so in a toast.
    Q_INVOKABLE bool submit();

    [[nodiscard]] bool takeOut() const { return m_takeOut; }
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString line() const;
    [[nodiscard]] QString amountLabel() const;
    [[nodiscard]] QString submitLabel() const;
    [[nodiscard]] QVariantList suggestions() const;

    void componentComplete() override;

protected:
    [[nodiscard]] QString currency() const override { return m_currency; }

private:
    [[nodiscard]] bool known() const;

    QPointer<ToastCenter> m_toasts;
    QString m_goalId;
    QString m_name;
    QString m_currency;
    qint64 m_target = 0;
    qint64 m_saved = 0;
    std::optional<qint64> m_monthly;
    bool m_takeOut = false;
};
