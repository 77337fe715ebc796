// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analytics/detected_subscription.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class DismissedSubscriptions;
class FinanceStore;
class ToastCenter;

// The recurring charges of the active wallet: those the user keeps, one row each in detection
// order, and those the user hid, with what they cost together. Rebuilds whenever the ledger or
// the dismissed set changes, reading "now" once per rebuild.
class SubscriptionsModel : public QAbstractListModel, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // The base currency's minor units (a real, as the money counter animates it).
    Q_PROPERTY(qreal monthlyTotal READ monthlyTotal NOTIFY totalsChanged)
    Q_PROPERTY(QString currency READ currency NOTIFY totalsChanged)
    Q_PROPERTY(QString yearlyText READ yearlyText NOTIFY totalsChanged)
    // "3 found".
    Q_PROPERTY(QString foundText READ foundText NOTIFY totalsChanged)
    Q_PROPERTY(int visibleCount READ visibleCount NOTIFY totalsChanged)
    // Hidden ones: {key, name, detail} each, in detection order.
    Q_PROPERTY(QVariantList hidden READ hidden NOTIFY hiddenChanged)
    // Whether the hidden list is open; closed on every new page.
    Q_PROPERTY(bool hiddenExpanded READ hiddenExpanded WRITE setHiddenExpanded NOTIFY hiddenChanged)
    // "Show 2 hidden" or "Hide the 2 hidden"; empty when nothing is hidden.
    Q_PROPERTY(QString hiddenToggleText READ hiddenToggleText NOTIFY hiddenChanged)

public:
    enum Role {
        KeyRole = Qt::UserRole + 1,
        NameRole,
        PeriodLabelRole,
        DueTextRole,
        DueSoonRole,
        // "up from ₹199.00" / "down from ₹199.00", empty when the price held.
        ChangeTextRole,
        PriceUpRole,
        AmountRole,
        // "₹83.25/mo" for periods other than monthly, else empty.
        MonthlyRole,
    };

    explicit SubscriptionsModel(QObject *parent = nullptr);

    // Services for a model made in C++; one made by QML takes them from the app's context.
    void setStore(FinanceStore *store);
    void setDismissed(DismissedSubscriptions *dismissed);
    void setToasts(ToastCenter *toasts);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] const QList<DetectedSubscription> &visible() const { return m_visible; }
    [[nodiscard]] qreal monthlyTotal() const { return qreal(m_monthlyTotal); }
    [[nodiscard]] QString currency() const;
    [[nodiscard]] QString yearlyText() const;
    [[nodiscard]] QString foundText() const;
    [[nodiscard]] int visibleCount() const { return int(m_visible.size()); }
    [[nodiscard]] QVariantList hidden() const;
    [[nodiscard]] bool hiddenExpanded() const { return m_expanded; }
    void setHiddenExpanded(bool expanded);
    [[nodiscard]] QString hiddenToggleText() const;

    // "Not a subscription": hides the key, with a toast whose "Undo" shows it again.
    Q_INVOKABLE void dismiss(const QString &key);
    // "Show again".
    Q_INVOKABLE void restore(const QString &key);

    void classBegin() override {}
    void componentComplete() override;

    void rebuild();

Q_SIGNALS:
    void totalsChanged();
    void hiddenChanged();

private:
    QPointer<FinanceStore> m_store;
    QPointer<DismissedSubscriptions> m_dismissed;
    QPointer<ToastCenter> m_toasts;
    Instant m_now;
    QList<DetectedSubscription> m_visible;
    QList<DetectedSubscription> m_hidden;
    qint64 m_monthlyTotal = 0;
    bool m_expanded = false;
};
