// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_window.h"

#include <QQuickItem>
#include <QSGRendererInterface>
#include <QTest>

#include <cmath>

ChartWindow::ChartWindow(QSize size)
{
    // The white fill is the page that the pixel tests compare unpainted areas against.
    m_window.setColor(Qt::white);
    m_window.resize(size);
    m_window.show();
    // A window that never becomes exposed is only warned about here, because a constructor cannot
    // fail the test.
    if (!QTest::qWaitForWindowExposed(&m_window))
        qWarning("ChartWindow: the window was never exposed");
}

void ChartWindow::show(QQuickItem *item, const QRectF &box)
{
    // The item joins the window's scene through its content item; box is in logical pixels, the
    // same units the tests use for item coordinates.
    item->setParentItem(m_window.contentItem());
    item->setPosition(box.topLeft());
    item->setSize(box.size());
    item->update();
    // The fixed 50 ms wait gives the scene graph time to render a frame that holds the new item
    // before anything grabs it.
    QTest::qWait(50);
}

QImage ChartWindow::grab()
{
    // A short wait before grabbing lets any pending frame finish.
    QTest::qWait(20);
    return m_window.grabWindow();
}

QColor ChartWindow::colorAt(const QImage &frame, QPointF logical) const
{
    // Frames from some renderers do not carry their ratio: the window's is the one drawn at.
    const double r = ratio();
    // Logical points are turned into device pixels by flooring, which picks the pixel that
    // contains the point: at ratio 2 the point (10.7, 5.2) reads device pixel (21, 10).
    return frame.pixelColor(int(std::floor(logical.x() * r)), int(std::floor(logical.y() * r)));
}

void ChartWindow::click(QPointF logical)
{
    // toPoint rounds, so the click lands on the nearest whole logical pixel.
    QTest::mouseClick(&m_window, Qt::LeftButton, Qt::NoModifier, logical.toPoint());
    QTest::qWait(10);
}

void ChartWindow::key(int key)
{
    QTest::keyClick(&m_window, Qt::Key(key));
    QTest::qWait(10);
}

QString ChartWindow::setupProblem() const
{
    // Without the variable the run expects ratio 1 and the software renderer, so a run that fell
    // back to another ratio is reported here and does not fail later pixel checks for an unclear
    // reason.
    const double wantRatio = qEnvironmentVariableIsSet("KOVANI_EXPECT_DPR")
                                 ? qEnvironmentVariable("KOVANI_EXPECT_DPR").toDouble()
                                 : 1.0;
    if (std::abs(m_window.effectiveDevicePixelRatio() - wantRatio) > 1e-9)
        return QStringLiteral("pixel ratio %1, expected %2").arg(m_window.effectiveDevicePixelRatio()).arg(wantRatio);
    const QString wantApi = qEnvironmentVariableIsSet("KOVANI_EXPECT_GRAPHICS")
                                ? qEnvironmentVariable("KOVANI_EXPECT_GRAPHICS")
                                : QStringLiteral("software");
    const auto api = m_window.rendererInterface()->graphicsApi();
    // Any expected value other than "opengl" is compared with the software API.
    const bool matches = wantApi == u"opengl" ? api == QSGRendererInterface::OpenGL
                                              : api == QSGRendererInterface::Software;
    return matches ? QString() : QStringLiteral("graphics API %1, expected %2").arg(int(api)).arg(wantApi);
}

bool near(const QColor &a, const QColor &b, int tolerance)
{
    // Alpha is ignored. Red, green and blue are each checked on their own, so 0x05 against 0x0B in
    // one channel, a difference of 6, still counts as near at the default tolerance.
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}
