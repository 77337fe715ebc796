// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class FinanceStore;
class ToastCenter;

// The money sheet of one goal: putting money in or taking it out. Only tracks the goal;
// no transaction is made. Taking out more than the goal holds is refused.
class GoalMoneyForm : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(bool takeOut READ takeOut NOTIFY started)
    Q_PROPERTY(QString title READ title NOTIFY started)
    Q_PROPERTY(QString line READ line NOTIFY started)
    Q_PROPERTY(QString amountLabel READ amountLabel NOTIFY started)
    Q_PROPERTY(QString currencySymbol READ currencySymbol NOTIFY started)
    Q_PROPERTY(bool decimals READ decimals NOTIFY started)
    Q_PROPERTY(QString submitLabel READ submitLabel NOTIFY started)
    // {label, text}: a chip's label and the plain amount it puts in the field.
    Q_PROPERTY(QVariantList suggestions READ suggestions NOTIFY started)
    Q_PROPERTY(QString amountText READ amountText WRITE setAmountText NOTIFY amountTextChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)

public:
    explicit GoalMoneyForm(QObject *parent = nullptr);

    // Services for a form made in C++; one made by QML takes them from the app's context.
    void setStore(FinanceStore *store);
    void setToasts(ToastCenter *toasts);

    Q_INVOKABLE void start(const QString &goalId, bool takeOut);
    // Checks and applies; true when the sheet may close. Reaching the target says so in a toast.
    Q_INVOKABLE bool submit();

    [[nodiscard]] bool takeOut() const { return m_takeOut; }
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString line() const;
    [[nodiscard]] QString amountLabel() const;
    [[nodiscard]] QString currencySymbol() const;
    [[nodiscard]] bool decimals() const;
    [[nodiscard]] QString submitLabel() const;
    [[nodiscard]] QVariantList suggestions() const;
    [[nodiscard]] QString amountText() const { return m_amountText; }
    void setAmountText(const QString &text);
    [[nodiscard]] QString error() const { return m_error; }

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void started();
    void amountTextChanged();
    void errorChanged();

private:
    void setError(const QString &error);
    [[nodiscard]] bool known() const;

    QPointer<FinanceStore> m_store;
    QPointer<ToastCenter> m_toasts;
    QString m_goalId;
    QString m_name;
    QString m_currency;
    qint64 m_target = 0;
    qint64 m_saved = 0;
    std::optional<qint64> m_monthly;
    bool m_takeOut = false;
    QString m_amountText;
    QString m_error;
};
