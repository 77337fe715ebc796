// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analytics/period_selection.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

class FinanceStore;
class TransactionView;

// What every report card's model shares: the ledger it reads (the app's when made by QML),
// the period it shows, and one rebuild after every ledger change and every new period.
class ReportCardModel : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS
    Q_PROPERTY(PeriodSelection period READ period WRITE setPeriod NOTIFY periodChanged)
    Q_PROPERTY(QString currency READ currency NOTIFY currencyChanged)

public:
    explicit ReportCardModel(QObject *parent = nullptr);

    void setStore(FinanceStore *store);

    [[nodiscard]] const PeriodSelection &period() const { return m_period; }
    void setPeriod(const PeriodSelection &period);
    [[nodiscard]] QString currency() const { return m_currency; }

    void classBegin() override { m_building = true; }
    void componentComplete() override;

    // Reads the ledger again; a no-op while QML is still setting the properties up.
    void rebuild();

Q_SIGNALS:
    void periodChanged();
    void currencyChanged();

protected:
    // The card's own figures from the ledger at `now` (local time), in the base currency.
    virtual void build(const QDateTime &now, const TransactionView &transactions) = 0;
    // Called when there is no ledger: the card shows nothing.
    virtual void clear() = 0;
    // Called when the period changes, before the rebuild.
    virtual void periodWillChange() {}

    // Sets `field` and emits `changed` only when the value moved.
    template <typename T, typename Model>
    static void assign(T &field, T value, Model *model, void (Model::*changed)())
    {
        if (field == value)
            return;
        field = std::move(value);
        Q_EMIT (model->*changed)();
    }

private:
    QPointer<FinanceStore> m_store;
    PeriodSelection m_period;
    QString m_currency = QStringLiteral("INR");
    bool m_building = false;
};
