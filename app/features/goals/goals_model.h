// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/goal.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class FinanceStore;
class ToastCenter;

// The active wallet's savings goals as the goals page and card show them, rebuilt on every
// ledger change, and deleting one with an undo. Rows are maps: {id, name, icon, reached,
// progress, percent, amountLine, status, canTakeOut}.
class GoalsModel : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(int count READ count NOTIFY rowsChanged)
    // Beyond the three rows the card has room for; 0 when all fit.
    Q_PROPERTY(int moreCount READ moreCount NOTIFY rowsChanged)
    // "₹12,000.00 of ₹50,000.00" over every goal, in the base currency.
    Q_PROPERTY(QString totalLine READ totalLine NOTIFY totalsChanged)
    Q_PROPERTY(double totalFraction READ totalFraction NOTIFY totalsChanged)
    // How many rows the goals card shows.
    Q_PROPERTY(int cardRows READ cardRows CONSTANT)

public:
    static constexpr int kCardRows = 3;

    explicit GoalsModel(QObject *parent = nullptr);

    // Services for a model made in C++; one made by QML takes them from the app's context.
    void setStore(FinanceStore *store);
    void setToasts(ToastCenter *toasts);

    [[nodiscard]] QVariantList rows() const { return m_rows; }
    [[nodiscard]] int count() const { return int(m_rows.size()); }
    [[nodiscard]] static int cardRows() { return kCardRows; }
    [[nodiscard]] int moreCount() const { return std::max(0, count() - kCardRows); }
    [[nodiscard]] QString totalLine() const { return m_totalLine; }
    [[nodiscard]] double totalFraction() const { return m_totalFraction; }

    // The row of one goal as shown at `now`.
    [[nodiscard]] static QVariantMap rowOf(const Goal &goal, const QDateTime &now);

    // "Delete this goal?" dialog text, empty for an unknown id.
    [[nodiscard]] Q_INVOKABLE QString deletePrompt(const QString &id) const;
    // Deletes at once and posts "Deleted "name"" whose "Undo" saves the goal back as it was.
    Q_INVOKABLE bool deleteWithUndo(const QString &id);

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void rowsChanged();
    void totalsChanged();

private:
    void rebuild();

    QPointer<FinanceStore> m_store;
    QPointer<ToastCenter> m_toasts;
    QVariantList m_rows;
    QString m_totalLine;
    double m_totalFraction = 0;
};
