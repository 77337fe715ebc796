// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analytics/period_selection.h"
#include "app_export.h"
#include "explorer_data.h"
#include "explorer_rules.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class FinanceStore;

// The spending explorer's state and what it charts: the kind (0 pie, 1 bar, 2 line), the 3D
// flag, the hidden categories, the selection and the 3D yaw, over the active wallet's spending in
// `period`, rebuilt whenever the ledger or the period changes. Items are maps {categoryId, name,
// color, amount, label}; series are {categoryId, name, color, values, total}; chips are
// {categoryId, name, color, shown}.
class KOVANI_APP_EXPORT ExplorerModel : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(PeriodSelection period READ period WRITE setPeriod NOTIFY periodChanged)
    Q_PROPERTY(int kind READ kind WRITE setKind NOTIFY kindChanged)
    Q_PROPERTY(bool threeD READ threeD WRITE setThreeD NOTIFY threeDChanged)
    Q_PROPERTY(QStringList hiddenIds READ hiddenIds NOTIFY chipsChanged)
    Q_PROPERTY(QVariantList chips READ chips NOTIFY chipsChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectionChanged)
    Q_PROPERTY(int selectedMonth READ selectedMonth NOTIFY selectionChanged)
    Q_PROPERTY(qreal yaw READ yaw WRITE setYaw NOTIFY yawChanged)
    Q_PROPERTY(QString currency READ currency NOTIFY contentChanged)
    Q_PROPERTY(QVariantList items READ items NOTIFY contentChanged)
    Q_PROPERTY(QVariantList series READ series NOTIFY contentChanged)
    Q_PROPERTY(QStringList monthLabels READ monthLabels NOTIFY contentChanged)
    Q_PROPERTY(qint64 itemTotal READ itemTotal NOTIFY contentChanged)
    // Nothing to draw for the kind: no series for lines, no items otherwise.
    Q_PROPERTY(bool empty READ empty NOTIFY contentChanged)
    // Changes whenever the 3D scene should build up again (the kind or what is drawn changed).
    Q_PROPERTY(QString sceneKey READ sceneKey NOTIFY contentChanged)
    Q_PROPERTY(QString hint READ hint NOTIFY selectionChanged)
    Q_PROPERTY(QString readoutName READ readoutName NOTIFY selectionChanged)
    Q_PROPERTY(QColor readoutColor READ readoutColor NOTIFY selectionChanged)
    Q_PROPERTY(QString readoutDetail READ readoutDetail NOTIFY selectionChanged)
    Q_PROPERTY(QString footnote READ footnote NOTIFY footnoteChanged)

public:
    explicit ExplorerModel(QObject *parent = nullptr);

    // The store for a model made in C++; one made by QML takes it from the app's context.
    void setStore(FinanceStore *store);

    [[nodiscard]] PeriodSelection period() const { return m_period; }
    void setPeriod(const PeriodSelection &period);
    [[nodiscard]] int kind() const { return int(m_kind); }
    void setKind(int kind);
    [[nodiscard]] ExplorerKind kindValue() const { return m_kind; }
    [[nodiscard]] bool threeD() const { return m_threeD; }
    void setThreeD(bool threeD);
    [[nodiscard]] QStringList hiddenIds() const;
    [[nodiscard]] QVariantList chips() const { return m_chips; }
    [[nodiscard]] int selectedIndex() const { return m_selection.index; }
    [[nodiscard]] int selectedMonth() const { return m_selection.month; }
    [[nodiscard]] ExplorerSelection selection() const { return m_selection; }
    [[nodiscard]] qreal yaw() const { return m_yaw; }
    void setYaw(qreal yaw);
    [[nodiscard]] QString currency() const { return m_currency; }
    [[nodiscard]] QVariantList items() const { return m_items; }
    [[nodiscard]] QVariantList series() const { return m_series; }
    [[nodiscard]] QStringList monthLabels() const { return m_monthLabels; }
    [[nodiscard]] qint64 itemTotal() const { return m_itemTotal; }
    [[nodiscard]] bool empty() const;
    [[nodiscard]] QString sceneKey() const { return m_sceneKey; }
    [[nodiscard]] QString hint() const { return m_readout.hint; }
    [[nodiscard]] QString readoutName() const;
    [[nodiscard]] QColor readoutColor() const;
    [[nodiscard]] QString readoutDetail() const { return m_readout.detail; }
    [[nodiscard]] QString footnote() const;
    [[nodiscard]] const ExplorerData &data() const { return m_data; }

    // The kind's scene at `progress` of its build-up, in the catalogue's colours.
    [[nodiscard]] Scene scene(double progress, const QColor &onSurface) const;

    // Hides a shown category or shows a hidden one.
    Q_INVOKABLE void toggleCategory(const QString &categoryId);
    // The pie or bar chart chose item `index` (-1: none).
    Q_INVOKABLE void selectItem(int index);
    // A tap at `x`, `y` on the flat line chart of `width` × `height` whose axis tops out at `top`.
    Q_INVOKABLE void tapLine(qreal x, qreal y, qreal width, qreal height, qreal top);
    // A tap that reached `tap` in the 3D scene.
    void tapScene(SceneTap tap);
    // Turns the 3D scene by a horizontal drag of `pixels`.
    Q_INVOKABLE void dragBy(qreal pixels);

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void periodChanged();
    void kindChanged();
    void threeDChanged();
    void chipsChanged();
    void selectionChanged();
    void yawChanged();
    void contentChanged();
    void footnoteChanged();

private:
    void rebuild();
    void select(ExplorerSelection selection);
    void refreshReadout();

    QPointer<FinanceStore> m_store;
    PeriodSelection m_period;
    ExplorerKind m_kind = ExplorerKind::pie;
    bool m_threeD = false;
    QSet<QString> m_hidden;
    ExplorerSelection m_selection;
    qreal m_yaw = -0.45;
    QString m_currency;
    ExplorerData m_data;
    QVariantList m_items;
    QVariantList m_series;
    QVariantList m_chips;
    QStringList m_monthLabels;
    qint64 m_itemTotal = 0;
    QString m_sceneKey;
    ExplorerRules::Readout m_readout;
};
