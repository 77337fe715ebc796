// SPDX-License-Identifier: GPL-3.0-or-later
#include "explorer_scene.h"

#include "explorer_model.h"
#include "scene_painter.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace {

// Pixels of drag that one press of Left or Right stands for.
constexpr double kKeyTurn = 12;

} // namespace

ExplorerScene::ExplorerScene(QQuickItem *parent) : ChartItem(parent)
{
    setDuration(900);
    setInteractive(true);
}

void ExplorerScene::setModel(ExplorerModel *model)
{
    // Setting the model already held changes nothing and emits nothing.
    if (model == m_model)
        return;
    // Drops every connection from the old model to this item, so the old model's signals no longer
    // repaint it.
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    if (model) {
        // The lambda keeps its own copy of the scene key from connection time (mutable so it can
        // be updated). A content change that alters the key restarts the build-up animation. Any
        // other change only repaints.
        connect(model, &ExplorerModel::contentChanged, this, [this, key = model->sceneKey()]() mutable {
            if (m_model->sceneKey() != key) {
                key = m_model->sceneKey();
                replay();
            }
            update();
        });
        connect(model, &ExplorerModel::selectionChanged, this, [this] { update(); });
        connect(model, &ExplorerModel::yawChanged, this, [this] { update(); });
    }
    Q_EMIT modelChanged();
    // Before the component is complete, the replay is left to componentComplete.
    if (isComponentComplete())
        replay();
    update();
}

void ExplorerScene::componentComplete()
{
    ChartItem::componentComplete();
    replay();
}

void ExplorerScene::paintChart(QPainter &painter)
{
    if (!m_model || m_model->empty())
        return;
    // The view is rebuilt for each paint from the current yaw and size, so a resize or turn takes
    // effect on the next frame.
    const SceneView view = SceneView::inItem(m_model->yaw(), size());
    paintScene(painter, m_model->scene(progress(), strongLabelColor()), view, m_model->selectedIndex(),
               m_model->selectedMonth(), surfaceColor(), labelFont(true));
}

void ExplorerScene::tapAt(QPointF point)
{
    if (!m_model)
        return;
    const SceneView view = SceneView::inItem(m_model->yaw(), size());
    // The tap is tested against the scene built at the same progress and through the same view as
    // the one painted, so it matches what is on screen mid-animation.
    m_model->tapScene(tapScene(m_model->scene(progress(), strongLabelColor()), view, point));
}

void ExplorerScene::keyPressEvent(QKeyEvent *event)
{
    // Left and Right turn the scene as a drag of kKeyTurn pixels would. Every other key goes to
    // the base item.
    if (m_model && (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)) {
        m_model->dragBy(event->key() == Qt::Key_Left ? -kKeyTurn : kKeyTurn);
        event->accept();
        return;
    }
    ChartItem::keyPressEvent(event);
}

void ExplorerScene::mousePressEvent(QMouseEvent *event)
{
    // The grab is released after the base press, so the surrounding page can still take over a
    // press that turns out to be a scroll, until a move claims it.
    ChartItem::mousePressEvent(event);
    setKeepMouseGrab(false);
    // This is the start point for the first move's delta.
    m_dragX = event->position().x();
}

void ExplorerScene::mouseMoveEvent(QMouseEvent *event)
{
    // A move without a model, or while not interactive, neither turns the scene nor claims the
    // grab.
    if (!m_model || !interactive())
        return;
    const double x = event->position().x();
    // Only the change since the last move is passed on. Example: moving from x 100 to x 112 drags
    // by 12, the same as one Right press.
    m_model->dragBy(x - m_dragX);
    m_dragX = x;
    // A sideways drag turns the scene; the page around it must not take the press over.
    setKeepMouseGrab(true);
    event->accept();
}
