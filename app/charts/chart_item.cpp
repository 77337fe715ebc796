// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_item.h"

#include "chart_painter.h"
#include "pooled_paint.h"
#include "theme/app_theme.h"

#include <QEasingCurve>
#include <QMouseEvent>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickWindow>

#include <algorithm>

namespace {

// Without a theme (an item made outside the app's QML engine) the light colours apply.
const ThemeColors &lightColors()
{
    // Built once, on first use, and shared by every item without a theme.
    static const ThemeColors colors = ThemeColors::light();
    return colors;
}

// The array follows the order of ChartItem's Role enum (Grid, Track, Label, StrongLabel, Focus).
// Reordering either one changes which theme colour each property returns.
ThemeColors::Role themeRole(int role)
{
    static constexpr ThemeColors::Role roles[] = {ThemeColors::Border, ThemeColors::SurfaceMuted,
                                                  ThemeColors::OnSurfaceVariant, ThemeColors::OnSurface,
                                                  ThemeColors::Primary};
    return roles[role];
}

// A press that moves further than this is a drag, not a tap.
constexpr qreal kTapSlop = 8;

} // namespace

ChartItem::ChartItem(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    setFlag(ItemHasContents, true);
    // The clock runs linearly over pause + motion; setProgress applies the delay and the curve.
    m_clock.setStartValue(0.0);
    m_clock.setEndValue(1.0);
    // The clock's length covers the pause and the motion together.
    m_clock.setDuration(m_delay + m_duration);
    connect(&m_clock, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        const qreal total = m_delay + m_duration;
        // Maps the linear clock to the motion's own fraction. With delay 200, duration 600 and
        // value 0.5, this gives (400 - 200) / 600 = 0.33. During the pause the result is negative
        // and is clamped to 0. With duration 0 the progress is 1.
        const qreal moving = m_duration > 0 ? (value.toReal() * total - m_delay) / m_duration : 1;
        setProgress(QEasingCurve(QEasingCurve::OutCubic).valueForProgress(std::clamp<qreal>(moving, 0, 1)));
    });
    // Sets exactly 1 at the end, so the last frame does not rest on the last tick's eased value.
    connect(&m_clock, &QAbstractAnimation::finished, this, [this] { setProgress(1); });
    // A read-out depends on the layout, the selection and the hover, so a change in any of them
    // re-emits readoutChanged.
    connect(this, &ChartItem::layoutChanged, this, &ChartItem::readoutChanged);
    connect(this, &ChartItem::selectionChanged, this, &ChartItem::readoutChanged);
    connect(this, &ChartItem::hoverChanged, this, &ChartItem::readoutChanged);
}

ChartItem::~ChartItem() = default;

bool ChartItem::animated() const
{
    // An explicit setting wins. Otherwise the theme's reduceMotion decides, and without a theme
    // the item animates.
    if (m_animated)
        return *m_animated;
    return m_theme ? !m_theme->reduceMotion() : true;
}

void ChartItem::setAnimated(bool animated)
{
    // The optional equals the bool only when it is set to that same value. A value that matches
    // the theme's default is therefore still stored and pins the setting.
    if (m_animated == animated)
        return;
    m_animated = animated;
    syncMotion();
}

void ChartItem::resetAnimated()
{
    if (!m_animated)
        return;
    m_animated.reset();
    syncMotion();
}

// Emits animatedChanged on every call, even when the effective value did not change. If motion is
// now off during a run, the clock stops and progress jumps to its end.
void ChartItem::syncMotion()
{
    Q_EMIT animatedChanged();
    if (!animated() && m_clock.state() == QAbstractAnimation::Running) {
        m_clock.stop();
        setProgress(1);
    }
}

void ChartItem::setDuration(int ms)
{
    // Negative times are taken as 0.
    ms = std::max(ms, 0);
    if (ms == m_duration)
        return;
    m_duration = ms;
    // A change during a run rescales the running clock.
    m_clock.setDuration(m_delay + m_duration);
    Q_EMIT timingChanged();
}

void ChartItem::setDelay(int ms)
{
    ms = std::max(ms, 0);
    if (ms == m_delay)
        return;
    m_delay = ms;
    m_clock.setDuration(m_delay + m_duration);
    Q_EMIT timingChanged();
}

void ChartItem::setProgress(qreal progress)
{
    if (qFuzzyCompare(progress, m_progress))
        return;
    m_progress = progress;
    Q_EMIT progressChanged();
    // Each progress step counts as a layout change, so read-outs and positions follow the
    // animation.
    Q_EMIT layoutChanged();
    update();
}

void ChartItem::replay()
{
    // Stops any run first, so each replay starts from 0. With no motion or zero total time,
    // progress goes straight to 1.
    m_clock.stop();
    if (!animated() || m_delay + m_duration <= 0) {
        setProgress(1);
        return;
    }
    setProgress(0);
    m_clock.start();
}

void ChartItem::setInteractive(bool interactive)
{
    if (interactive == m_interactive)
        return;
    m_interactive = interactive;
    // When off, the item takes no buttons, hover or tab focus, and any hover state is cleared.
    setAcceptedMouseButtons(interactive ? Qt::LeftButton : Qt::NoButton);
    setAcceptHoverEvents(interactive);
    setActiveFocusOnTab(interactive);
    if (!interactive)
        hoverAt(std::nullopt);
    Q_EMIT interactiveChanged();
}

QColor ChartItem::role(Role role) const
{
    // A set override wins. Otherwise the colour comes from the theme, or from the light colours
    // without one.
    if (m_overrides[role])
        return *m_overrides[role];
    return (m_theme ? m_theme->colors() : lightColors())[themeRole(role)];
}

void ChartItem::setRole(Role role, std::optional<QColor> color)
{
    if (m_overrides[role] == color)
        return;
    m_overrides[role] = color;
    Q_EMIT colorsChanged();
    update();
}

QColor ChartItem::gridColor() const { return role(Grid); }
void ChartItem::setGridColor(const QColor &color) { setRole(Grid, color); }
void ChartItem::resetGridColor() { setRole(Grid, std::nullopt); }
QColor ChartItem::trackColor() const { return role(Track); }
void ChartItem::setTrackColor(const QColor &color) { setRole(Track, color); }
void ChartItem::resetTrackColor() { setRole(Track, std::nullopt); }
QColor ChartItem::labelColor() const { return role(Label); }
void ChartItem::setLabelColor(const QColor &color) { setRole(Label, color); }
void ChartItem::resetLabelColor() { setRole(Label, std::nullopt); }
QColor ChartItem::strongLabelColor() const { return role(StrongLabel); }
void ChartItem::setStrongLabelColor(const QColor &color) { setRole(StrongLabel, color); }
void ChartItem::resetStrongLabelColor() { setRole(StrongLabel, std::nullopt); }
QColor ChartItem::focusColor() const { return role(Focus); }
void ChartItem::setFocusColor(const QColor &color) { setRole(Focus, color); }
void ChartItem::resetFocusColor() { setRole(Focus, std::nullopt); }

QColor ChartItem::surfaceColor() const
{
    return (m_theme ? m_theme->colors() : lightColors())[ThemeColors::Surface];
}

void ChartItem::setLabelSize(qreal size)
{
    // Sizes of 0 or less are ignored.
    if (qFuzzyCompare(size, m_labelSize) || size <= 0)
        return;
    m_labelSize = size;
    Q_EMIT labelSizeChanged();
    update();
}

void ChartItem::setFadeOthers(bool fade) { assign(m_fadeOthers, fade, &ChartItem::fadeChanged); }
void ChartItem::setFadeOpacity(qreal opacity) { assign(m_fadeOpacity, opacity, &ChartItem::fadeChanged); }

QColor ChartItem::selectionColor(const QColor &color, bool selecting, bool chosen) const
{
    return m_fadeOthers && selecting && !chosen ? fadedColor(color, m_fadeOpacity) : color;
}

QFont ChartItem::labelFont(bool bold) const
{
    QFont font(AppTheme::bodyFont());
    // Rounded to whole pixels and at least 1.
    font.setPixelSize(std::max(1, int(std::lround(m_labelSize))));
    font.setWeight(bold ? QFont::Bold : QFont::Medium);
    return font;
}

double ChartItem::devicePixelRatio() const
{
    return window() ? window()->effectiveDevicePixelRatio() : 1.0;
}

void ChartItem::setTheme(AppTheme *theme)
{
    if (theme == m_theme)
        return;
    // Drops the old theme's connections to this item before swapping. As a QPointer, a deleted
    // theme reads as null and the light colours apply.
    if (m_theme)
        disconnect(m_theme, nullptr, this, nullptr);
    m_theme = theme;
    if (theme) {
        connect(theme, &AppTheme::colorsChanged, this, [this] {
            Q_EMIT colorsChanged();
            update();
        });
        connect(theme, &AppTheme::reduceMotionChanged, this, [this] {
            // The theme's reduceMotion matters only while `animated` is not set explicitly.
            if (!m_animated)
                syncMotion();
        });
    }
    Q_EMIT colorsChanged();
    if (!m_animated)
        syncMotion();
    update();
}

void ChartItem::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    // Looked up by name, so the charts need nothing from the code that installs the theme.
    if (QQmlEngine *engine = qmlEngine(this)) {
        // An unregistered type gives -1; then no theme is set and the light colours apply.
        const int id = qmlTypeId("Kovani", 1, 0, "Theme");
        if (id >= 0)
            setTheme(engine->singletonInstance<AppTheme *>(id));
    }
}

void ChartItem::paint(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    // The item and its model are only read meanwhile: the GUI thread waits for this paint.
    paintOnPoolThread(*painter, [&] {
        paintChart(*painter);
        // The ring is painted after the chart so it lies on top.
        if (hasActiveFocus())
            paintFocusRing(*painter, boundingRect(), focusColor());
    });
}

void ChartItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    // Gaining or losing focus repaints, to draw or clear the ring.
    if (change == ItemActiveFocusHasChanged)
        update();
    QQuickPaintedItem::itemChange(change, value);
}

void ChartItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // Only a change of size, not a move, changes the layout.
    if (newGeometry.size() != oldGeometry.size())
        Q_EMIT layoutChanged();
}

void ChartItem::mousePressEvent(QMouseEvent *event)
{
    if (!m_interactive) {
        // Ignoring the press lets it reach the items below.
        event->ignore();
        return;
    }
    // Kept for the release's distance check.
    m_pressAt = event->position();
    event->accept();
}

void ChartItem::mouseReleaseEvent(QMouseEvent *event)
{
    const QPointF at = event->position();
    // A tap needs the release within 8 straight-line pixels of the press; further counts as a
    // drag. The release is accepted either way.
    if (m_interactive && QLineF(m_pressAt, at).length() <= kTapSlop)
        tapAt(at);
    event->accept();
}

void ChartItem::hoverMoveEvent(QHoverEvent *event)
{
    hoverAt(event->position());
    event->accept();
}

void ChartItem::hoverLeaveEvent(QHoverEvent *event)
{
    hoverAt(std::nullopt);
    event->accept();
}
