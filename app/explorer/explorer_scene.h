// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "charts/chart_item.h"

#include <QPointer>

class ExplorerModel;

// The explorer's 3D view: paints the model's scene seen at the model's yaw, builds it up over
// 900 ms whenever what it shows changes, turns it by a horizontal drag or the Left and Right
// keys, and hands taps to the model.
class KOVANI_APP_EXPORT ExplorerScene : public ChartItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ExplorerModel *model READ model WRITE setModel NOTIFY modelChanged)

public:
    explicit ExplorerScene(QQuickItem *parent = nullptr);

    [[nodiscard]] ExplorerModel *model() const { return m_model; }
    void setModel(ExplorerModel *model);

Q_SIGNALS:
    void modelChanged();

protected:
    void paintChart(QPainter &painter) override;
    void tapAt(QPointF point) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void componentComplete() override;

private:
    QPointer<ExplorerModel> m_model;
    double m_dragX = 0;
};
