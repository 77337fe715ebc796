// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_theme.h"

#include "material_scheme.h"

#include <QEasingCurve>

namespace {

// Each packed ARGB value goes through fromRgba, so alpha is kept. Background and the finance roles
// are left as default, invalid QColor values here; light() and dark() fill them afterwards.
ThemeColors fromScheme(const MaterialScheme::Roles &s)
{
    ThemeColors c;
    c.roles[ThemeColors::Primary] = QColor::fromRgba(s.primary);
    c.roles[ThemeColors::OnPrimary] = QColor::fromRgba(s.onPrimary);
    c.roles[ThemeColors::PrimaryContainer] = QColor::fromRgba(s.primaryContainer);
    c.roles[ThemeColors::OnPrimaryContainer] = QColor::fromRgba(s.onPrimaryContainer);
    c.roles[ThemeColors::Secondary] = QColor::fromRgba(s.secondary);
    c.roles[ThemeColors::OnSecondary] = QColor::fromRgba(s.onSecondary);
    c.roles[ThemeColors::SecondaryContainer] = QColor::fromRgba(s.secondaryContainer);
    c.roles[ThemeColors::OnSecondaryContainer] = QColor::fromRgba(s.onSecondaryContainer);
    c.roles[ThemeColors::Tertiary] = QColor::fromRgba(s.tertiary);
    c.roles[ThemeColors::OnTertiary] = QColor::fromRgba(s.onTertiary);
    c.roles[ThemeColors::TertiaryContainer] = QColor::fromRgba(s.tertiaryContainer);
    c.roles[ThemeColors::OnTertiaryContainer] = QColor::fromRgba(s.onTertiaryContainer);
    c.roles[ThemeColors::Error] = QColor::fromRgba(s.error);
    c.roles[ThemeColors::OnError] = QColor::fromRgba(s.onError);
    c.roles[ThemeColors::ErrorContainer] = QColor::fromRgba(s.errorContainer);
    c.roles[ThemeColors::OnErrorContainer] = QColor::fromRgba(s.onErrorContainer);
    c.roles[ThemeColors::Surface] = QColor::fromRgba(s.surface);
    c.roles[ThemeColors::OnSurface] = QColor::fromRgba(s.onSurface);
    c.roles[ThemeColors::SurfaceVariant] = QColor::fromRgba(s.surfaceVariant);
    c.roles[ThemeColors::OnSurfaceVariant] = QColor::fromRgba(s.onSurfaceVariant);
    c.roles[ThemeColors::SurfaceContainerLowest] = QColor::fromRgba(s.surfaceContainerLowest);
    c.roles[ThemeColors::SurfaceContainerLow] = QColor::fromRgba(s.surfaceContainerLow);
    c.roles[ThemeColors::SurfaceContainer] = QColor::fromRgba(s.surfaceContainer);
    c.roles[ThemeColors::SurfaceContainerHigh] = QColor::fromRgba(s.surfaceContainerHigh);
    c.roles[ThemeColors::SurfaceContainerHighest] = QColor::fromRgba(s.surfaceContainerHighest);
    c.roles[ThemeColors::InverseSurface] = QColor::fromRgba(s.inverseSurface);
    c.roles[ThemeColors::OnInverseSurface] = QColor::fromRgba(s.onInverseSurface);
    c.roles[ThemeColors::InversePrimary] = QColor::fromRgba(s.inversePrimary);
    c.roles[ThemeColors::Outline] = QColor::fromRgba(s.outline);
    c.roles[ThemeColors::OutlineVariant] = QColor::fromRgba(s.outlineVariant);
    c.roles[ThemeColors::Shadow] = QColor::fromRgba(s.shadow);
    c.roles[ThemeColors::Scrim] = QColor::fromRgba(s.scrim);
    return c;
}

// Copies the nine finance colours into their roles, then overwrites OutlineVariant with the border
// colour. It must run after fromScheme, or the scheme's OutlineVariant would win.
void setFinance(ThemeColors &c, const FinanceColors &f)
{
    c.roles[ThemeColors::Income] = f.income;
    c.roles[ThemeColors::Expense] = f.expense;
    c.roles[ThemeColors::Refund] = f.refund;
    c.roles[ThemeColors::Warning] = f.warning;
    c.roles[ThemeColors::SurfaceMuted] = f.surfaceMuted;
    c.roles[ThemeColors::Border] = f.border;
    c.roles[ThemeColors::Brand] = f.brand;
    c.roles[ThemeColors::BrandDeep] = f.brandDeep;
    c.roles[ThemeColors::Accent] = f.accent;
    c.roles[ThemeColors::OutlineVariant] = f.border;
}

} // namespace

// Built from scratch on every call, and the fade calls it on each frame. Roles not overridden
// here, such as Secondary, Error and the surface containers, keep the scheme's values. setFinance
// comes last, so OutlineVariant ends up as the border colour.
ThemeColors ThemeColors::light()
{
    ThemeColors c = fromScheme(MaterialScheme::light);
    c.roles[Primary] = QColor(0x1E3A8A);
    c.roles[OnPrimary] = QColor(Qt::white);
    c.roles[PrimaryContainer] = QColor(0xDBE6FF);
    c.roles[OnPrimaryContainer] = QColor(0x0B1B3F);
    c.roles[SecondaryContainer] = QColor(0xDBE6FF);
    c.roles[OnSecondaryContainer] = QColor(0x0B1B3F);
    c.roles[Tertiary] = QColor(0xF5B93B);
    c.roles[OnTertiary] = QColor(0x3B2A00);
    c.roles[Surface] = QColor(Qt::white);
    c.roles[OnSurface] = QColor(0x0F1A2E);
    c.roles[OnSurfaceVariant] = QColor(0x55627A);
    c.roles[Outline] = QColor(0x8A97AE);
    c.roles[Background] = QColor(0xF5F7FB);
    setFinance(c, FinanceColors::light());
    return c;
}

// Mirrors light() with the dark scheme. Tertiary and OnTertiary are the same in both, so they do
// not move during a fade.
ThemeColors ThemeColors::dark()
{
    ThemeColors c = fromScheme(MaterialScheme::dark);
    c.roles[Primary] = QColor(0x9DB7FF);
    c.roles[OnPrimary] = QColor(0x0B1B3F);
    c.roles[PrimaryContainer] = QColor(0x1E3A8A);
    c.roles[OnPrimaryContainer] = QColor(0xDBE6FF);
    c.roles[SecondaryContainer] = QColor(0x24365F);
    c.roles[OnSecondaryContainer] = QColor(0xDBE6FF);
    c.roles[Tertiary] = QColor(0xF5B93B);
    c.roles[OnTertiary] = QColor(0x3B2A00);
    c.roles[Surface] = QColor(0x111B2E);
    c.roles[OnSurface] = QColor(0xE8EEF8);
    c.roles[OnSurfaceVariant] = QColor(0x9FB0CB);
    c.roles[Outline] = QColor(0x56688A);
    c.roles[Background] = QColor(0x0A1220);
    setFinance(c, FinanceColors::dark());
    return c;
}

// Every role, RoleCount of them, is blended on its own. `t` is the fade's value, going from 0
// (this) to 1 (`other`).
ThemeColors ThemeColors::lerp(const ThemeColors &other, double t) const
{
    ThemeColors out;
    for (int i = 0; i < RoleCount; ++i)
        out.roles[i] = lerpColor(roles[i], other.roles[i], t);
    return out;
}

// The braces fill FinanceColors in member order, so this list must follow the same order
// setFinance reads them in: income, expense, refund, warning, surfaceMuted, border, brand,
// brandDeep, accent.
FinanceColors ThemeColors::finance() const
{
    return {roles[Income], roles[Expense], roles[Refund], roles[Warning], roles[SurfaceMuted],
            roles[Border], roles[Brand], roles[BrandDeep], roles[Accent]};
}

AppTheme::AppTheme(QObject *parent) : QObject(parent), m_current(ThemeColors::light())
{
    m_fade.setDuration(kCrossFadeMs);
    m_fade.setStartValue(0.0);
    m_fade.setEndValue(1.0);
    m_fade.setEasingCurve(QEasingCurve::InOutQuad);
    // Each tick blends from the snapshot in m_from towards the target of the current m_dark and
    // emits colorsChanged. So QML sees one change per frame, and a brightness flip mid-fade moves
    // towards the new target.
    connect(&m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_current = m_from.lerp(m_dark ? ThemeColors::dark() : ThemeColors::light(), value.toDouble());
        Q_EMIT colorsChanged();
    });
}

void AppTheme::setMode(int mode)
{
    // Out-of-range values fall back to System, so setMode(7) acts like setMode(System).
    if (mode < System || mode > Dark)
        mode = System;
    // The first call always applies, even when it asks for the default System, and passes false so
    // the stored mode lands without a fade.
    const bool first = !m_modeSet;
    m_modeSet = true;
    if (mode == m_mode && !first)
        return;
    m_mode = mode;
    apply(!first);
    Q_EMIT modeChanged();
}

void AppTheme::setSystemDark(bool dark)
{
    if (m_systemDark == dark)
        return;
    m_systemDark = dark;
    // Before any setMode, a system change also snaps; after one, it fades. modeChanged is emitted
    // because `dark` may have changed even though `mode` did not.
    if (m_mode == System) {
        apply(m_modeSet);
        Q_EMIT modeChanged();
    }
}

void AppTheme::setReduceMotion(bool reduce)
{
    if (m_reduceMotion == reduce)
        return;
    m_reduceMotion = reduce;
    Q_EMIT reduceMotionChanged();
}

// Light never resolves to dark. System with a dark system does, and so does Dark. For example,
// mode System with m_systemDark true gives dark = true.
void AppTheme::apply(bool animate)
{
    const bool dark = m_mode == Dark || (m_mode == System && m_systemDark);
    const bool changed = dark != m_dark;
    m_dark = dark;
    const ThemeColors target = dark ? ThemeColors::dark() : ThemeColors::light();
    // Any running fade is stopped first. A new fade snapshots the colours on screen into m_from,
    // so reversing at the half-way point starts from the half-blended colours.
    m_fade.stop();
    // The colours snap to the target when there is no animation (the first apply), when motion is
    // reduced, or when the brightness is unchanged. A snap also ends a fade that was still
    // running.
    if (animate && changed && !m_reduceMotion) {
        m_from = m_current;
        m_fade.start();
        return;
    }
    m_current = target;
    Q_EMIT colorsChanged();
}

// These are family names, looked up among the fonts AppFonts::load registers; bodyFont is also the
// application default it sets.
QString AppTheme::bodyFont() { return QStringLiteral("Plus Jakarta Sans"); }
QString AppTheme::displayFont() { return QStringLiteral("Sora"); }
QString AppTheme::iconFont() { return QStringLiteral("Material Symbols Rounded"); }
QString AppTheme::iconFilledFont() { return QStringLiteral("Material Symbols Rounded Filled"); }
