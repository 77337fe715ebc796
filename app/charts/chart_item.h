// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app_export.h"

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QVariantAnimation>
#include <QtQml/qqmlregistration.h>

#include <optional>

class AppTheme;

// What every chart item shares: the theme's colours for grids, tracks and labels (each can be
// set, and reset back to the theme's), the label font, the keyboard focus ring, and one clock
// for the entrance and for changes. The clock waits `delay` ms, then runs `progress` from 0 to 1
// over `duration` ms (ease-out cubic); with reduced motion (the theme's setting, unless
// `animated` is set) progress is 1 at once. Subclasses paint what their layouts give.
class KOVANI_APP_EXPORT ChartItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool animated READ animated WRITE setAnimated RESET resetAnimated NOTIFY animatedChanged)
    Q_PROPERTY(int duration READ duration WRITE setDuration NOTIFY timingChanged)
    Q_PROPERTY(int delay READ delay WRITE setDelay NOTIFY timingChanged)
    Q_PROPERTY(qreal progress READ progress NOTIFY progressChanged)
    // Taps, hovering and the keyboard select; off, the chart only shows.
    Q_PROPERTY(bool interactive READ interactive WRITE setInteractive NOTIFY interactiveChanged)
    Q_PROPERTY(QColor gridColor READ gridColor WRITE setGridColor RESET resetGridColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor trackColor READ trackColor WRITE setTrackColor RESET resetTrackColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor labelColor READ labelColor WRITE setLabelColor RESET resetLabelColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor strongLabelColor READ strongLabelColor WRITE setStrongLabelColor RESET resetStrongLabelColor
                   NOTIFY colorsChanged)
    Q_PROPERTY(QColor focusColor READ focusColor WRITE setFocusColor RESET resetFocusColor NOTIFY colorsChanged)
    Q_PROPERTY(qreal labelSize READ labelSize WRITE setLabelSize NOTIFY labelSizeChanged)
    // While something is selected, everything else is drawn at `fadeOpacity`.
    Q_PROPERTY(bool fadeOthers READ fadeOthers WRITE setFadeOthers NOTIFY fadeChanged)
    Q_PROPERTY(qreal fadeOpacity READ fadeOpacity WRITE setFadeOpacity NOTIFY fadeChanged)

public:
    explicit ChartItem(QQuickItem *parent = nullptr);
    ~ChartItem() override;

    [[nodiscard]] bool animated() const;
    void setAnimated(bool animated);
    void resetAnimated();
    [[nodiscard]] int duration() const { return m_duration; }
    void setDuration(int ms);
    [[nodiscard]] int delay() const { return m_delay; }
    void setDelay(int ms);
    [[nodiscard]] qreal progress() const { return m_progress; }
    [[nodiscard]] bool interactive() const { return m_interactive; }
    void setInteractive(bool interactive);

    [[nodiscard]] QColor gridColor() const;
    void setGridColor(const QColor &color);
    void resetGridColor();
    [[nodiscard]] QColor trackColor() const;
    void setTrackColor(const QColor &color);
    void resetTrackColor();
    [[nodiscard]] QColor labelColor() const;
    void setLabelColor(const QColor &color);
    void resetLabelColor();
    [[nodiscard]] QColor strongLabelColor() const;
    void setStrongLabelColor(const QColor &color);
    void resetStrongLabelColor();
    [[nodiscard]] QColor focusColor() const;
    void setFocusColor(const QColor &color);
    void resetFocusColor();
    [[nodiscard]] qreal labelSize() const { return m_labelSize; }
    void setLabelSize(qreal size);
    [[nodiscard]] bool fadeOthers() const { return m_fadeOthers; }
    void setFadeOthers(bool fade);
    [[nodiscard]] qreal fadeOpacity() const { return m_fadeOpacity; }
    void setFadeOpacity(qreal opacity);

    // The theme the colours come from; found through the QML engine, or set by the owner.
    void setTheme(AppTheme *theme);

    void paint(QPainter *painter) final;

Q_SIGNALS:
    void animatedChanged();
    void timingChanged();
    void progressChanged();
    void interactiveChanged();
    void colorsChanged();
    void labelSizeChanged();
    void fadeChanged();
    // What is drawn moved: the clock ticked, the values or the size changed.
    void layoutChanged();
    // The selection, the thing under the pointer, and so what a read-out shows and where (each
    // chart names its own selection and read-out properties; these are their notifications).
    void selectionChanged();
    void hoverChanged();
    void readoutChanged();

protected:
    // Paints the chart; the focus ring follows on top.
    virtual void paintChart(QPainter &painter) = 0;
    // A tap (press and release close together) at `point`.
    virtual void tapAt(QPointF point) { Q_UNUSED(point); }
    // The pointer moved to `point`, or left the chart (nullopt).
    virtual void hoverAt(std::optional<QPointF> point) { Q_UNUSED(point); }

    // Runs the clock from the start (or sets progress 1 at once without motion).
    void replay();
    // Sets a property's field; when it changed, emits `changed` and repaints.
    template <typename Owner, typename T>
    bool assign(T &field, const T &value, void (Owner::*changed)())
    {
        if (field == value)
            return false;
        field = value;
        Q_EMIT (static_cast<Owner *>(this)->*changed)();
        update();
        return true;
    }
    // The label font: the body face at `labelSize`, bold when asked.
    [[nodiscard]] QFont labelFont(bool bold = false) const;
    // `color` faded when something is selected and `chosen` is not it.
    [[nodiscard]] QColor selectionColor(const QColor &color, bool selecting, bool chosen) const;
    // The theme's surface colour (for outlines that separate shapes).
    [[nodiscard]] QColor surfaceColor() const;
    [[nodiscard]] double devicePixelRatio() const;

    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void hoverMoveEvent(QHoverEvent *event) override;
    void hoverLeaveEvent(QHoverEvent *event) override;

private:
    enum Role { Grid, Track, Label, StrongLabel, Focus, RoleCount };
    [[nodiscard]] QColor role(Role role) const;
    void setRole(Role role, std::optional<QColor> color);
    void setProgress(qreal progress);
    void syncMotion();

    QPointer<AppTheme> m_theme;
    std::optional<QColor> m_overrides[RoleCount];
    std::optional<bool> m_animated;
    QVariantAnimation m_clock;
    int m_duration = 600;
    int m_delay = 0;
    qreal m_progress = 1;
    bool m_interactive = false;
    qreal m_labelSize = 11;
    bool m_fadeOthers = false;
    qreal m_fadeOpacity = 0.35;
    QPointF m_pressAt;
};
