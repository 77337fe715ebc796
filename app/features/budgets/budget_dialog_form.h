// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "context/amount_form.h"

#include <QDate>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The budget dialog of one key ("total" or a category id) in one month: the limit in force,
// the every-month / this-month-only switch, the texts around the field, and the save that
// asks the store's budget rules first and shows their refusal instead of saving.
class BudgetDialogForm : public AmountForm
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString key READ key NOTIFY started)
    Q_PROPERTY(QString title READ title NOTIFY started)
    Q_PROPERTY(QString monthOnlyLabel READ monthOnlyLabel NOTIFY started)
    Q_PROPERTY(bool monthOnly READ monthOnly WRITE setMonthOnly NOTIFY scopeChanged)
    Q_PROPERTY(QString fieldLabel READ fieldLabel NOTIFY scopeChanged)
    Q_PROPERTY(QString fieldHelp READ fieldHelp NOTIFY scopeChanged)

public:
    explicit BudgetDialogForm(QObject *parent = nullptr);

    // Starts over for `key` in the month of `month`.
    Q_INVOKABLE void start(const QString &key, const QDate &month);
    // Checks and writes; true when the dialog may close. An empty amount removes the budget of
    // the chosen scope; an every-month save also drops this month's own budget for the key.
    Q_INVOKABLE bool save();

    [[nodiscard]] QString key() const { return m_key; }
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString monthOnlyLabel() const;
    [[nodiscard]] bool monthOnly() const { return m_monthOnly; }
    void setMonthOnly(bool monthOnly);
    [[nodiscard]] QString fieldLabel() const;
    [[nodiscard]] QString fieldHelp() const;

Q_SIGNALS:
    void scopeChanged();

protected:
    [[nodiscard]] QString currency() const override;

private:
    [[nodiscard]] bool isTotal() const;
    [[nodiscard]] QString fullMonth() const;

    QString m_key;
    QDate m_month;
    bool m_monthOnly = false;
};
