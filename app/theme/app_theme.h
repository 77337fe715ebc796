// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "finance_colors.h"

#include <QColor>
#include <QObject>
#include <QVariantAnimation>
#include <QtQml/qqmlregistration.h>

#include <array>

// The colour roles of one brightness: the Material 3 tonal scheme of the brand's seed colour
// with the brand's own overrides, the page colour and the finance colours.
struct ThemeColors
{
    // Values index `roles`, so the order only has to agree with itself. A new role must be given a
    // colour in fromScheme, setFinance or light() and dark(), or it stays an invalid QColor and is
    // blended as one.
    enum Role {
        Primary,
        OnPrimary,
        PrimaryContainer,
        OnPrimaryContainer,
        Secondary,
        OnSecondary,
        SecondaryContainer,
        OnSecondaryContainer,
        Tertiary,
        OnTertiary,
        TertiaryContainer,
        OnTertiaryContainer,
        Error,
        OnError,
        ErrorContainer,
        OnErrorContainer,
        Surface,
        OnSurface,
        SurfaceVariant,
        OnSurfaceVariant,
        SurfaceContainerLowest,
        SurfaceContainerLow,
        SurfaceContainer,
        SurfaceContainerHigh,
        SurfaceContainerHighest,
        InverseSurface,
        OnInverseSurface,
        InversePrimary,
        Outline,
        OutlineVariant,
        Shadow,
        Scrim,
        // Not part of the scheme; only light() and dark() set it.
        Background,
        // Income through Accent are written by setFinance and read back by finance() in this
        // order.
        Income,
        Expense,
        Refund,
        Warning,
        SurfaceMuted,
        Border,
        Brand,
        BrandDeep,
        Accent,
        // A count, not a colour: it sizes `roles` and bounds the loop in lerp.
        RoleCount
    };
    // One colour per Role, indexed by the enum value.
    std::array<QColor, RoleCount> roles;

    // Scheme colours, then the brand overrides, then the finance colours; a new value on every
    // call.
    [[nodiscard]] static ThemeColors light();
    [[nodiscard]] static ThemeColors dark();
    // At t = 0 the result is this object's colours, at t = 1 those of `other`, with every role
    // blended.
    [[nodiscard]] ThemeColors lerp(const ThemeColors &other, double t) const;
    // Gathers the nine finance roles back into a FinanceColors.
    [[nodiscard]] FinanceColors finance() const;
    // The reference points into `roles`, so it stays valid only as long as this object does.
    [[nodiscard]] const QColor &operator[](Role role) const { return roles[role]; }
};

// The live theme every screen binds to. It follows the theme mode kept with the ledger and
// cross-fades over 200 ms when the brightness changes, so every colour, the finance colours
// included, moves channel by channel.
class AppTheme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by the application")
    Q_PROPERTY(int mode READ mode WRITE setMode NOTIFY modeChanged)
    Q_PROPERTY(bool dark READ dark NOTIFY modeChanged)
    Q_PROPERTY(bool reduceMotion READ reduceMotion WRITE setReduceMotion NOTIFY reduceMotionChanged)
    Q_PROPERTY(QString bodyFont READ bodyFont CONSTANT)
    Q_PROPERTY(QString displayFont READ displayFont CONSTANT)
    Q_PROPERTY(QString iconFont READ iconFont CONSTANT)
    Q_PROPERTY(QString iconFilledFont READ iconFilledFont CONSTANT)
    Q_PROPERTY(QColor primary READ primary NOTIFY colorsChanged)
    Q_PROPERTY(QColor onPrimary READ onPrimary NOTIFY colorsChanged)
    Q_PROPERTY(QColor primaryContainer READ primaryContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor onPrimaryContainer READ onPrimaryContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor secondary READ secondary NOTIFY colorsChanged)
    Q_PROPERTY(QColor onSecondary READ onSecondary NOTIFY colorsChanged)
    Q_PROPERTY(QColor secondaryContainer READ secondaryContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor onSecondaryContainer READ onSecondaryContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor tertiary READ tertiary NOTIFY colorsChanged)
    Q_PROPERTY(QColor onTertiary READ onTertiary NOTIFY colorsChanged)
    Q_PROPERTY(QColor tertiaryContainer READ tertiaryContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor onTertiaryContainer READ onTertiaryContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor error READ error NOTIFY colorsChanged)
    Q_PROPERTY(QColor onError READ onError NOTIFY colorsChanged)
    Q_PROPERTY(QColor errorContainer READ errorContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor onErrorContainer READ onErrorContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor surface READ surface NOTIFY colorsChanged)
    Q_PROPERTY(QColor onSurface READ onSurface NOTIFY colorsChanged)
    Q_PROPERTY(QColor surfaceVariant READ surfaceVariant NOTIFY colorsChanged)
    Q_PROPERTY(QColor onSurfaceVariant READ onSurfaceVariant NOTIFY colorsChanged)
    Q_PROPERTY(QColor surfaceContainerLowest READ surfaceContainerLowest NOTIFY colorsChanged)
    Q_PROPERTY(QColor surfaceContainerLow READ surfaceContainerLow NOTIFY colorsChanged)
    Q_PROPERTY(QColor surfaceContainer READ surfaceContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor surfaceContainerHigh READ surfaceContainerHigh NOTIFY colorsChanged)
    Q_PROPERTY(QColor surfaceContainerHighest READ surfaceContainerHighest NOTIFY colorsChanged)
    Q_PROPERTY(QColor inverseSurface READ inverseSurface NOTIFY colorsChanged)
    Q_PROPERTY(QColor onInverseSurface READ onInverseSurface NOTIFY colorsChanged)
    Q_PROPERTY(QColor inversePrimary READ inversePrimary NOTIFY colorsChanged)
    Q_PROPERTY(QColor outline READ outline NOTIFY colorsChanged)
    Q_PROPERTY(QColor outlineVariant READ outlineVariant NOTIFY colorsChanged)
    Q_PROPERTY(QColor shadow READ shadow NOTIFY colorsChanged)
    Q_PROPERTY(QColor scrim READ scrim NOTIFY colorsChanged)
    Q_PROPERTY(QColor background READ background NOTIFY colorsChanged)
    Q_PROPERTY(QColor income READ income NOTIFY colorsChanged)
    Q_PROPERTY(QColor expense READ expense NOTIFY colorsChanged)
    Q_PROPERTY(QColor refund READ refund NOTIFY colorsChanged)
    Q_PROPERTY(QColor warning READ warning NOTIFY colorsChanged)
    Q_PROPERTY(QColor surfaceMuted READ surfaceMuted NOTIFY colorsChanged)
    Q_PROPERTY(QColor border READ border NOTIFY colorsChanged)
    Q_PROPERTY(QColor brand READ brand NOTIFY colorsChanged)
    Q_PROPERTY(QColor brandDeep READ brandDeep NOTIFY colorsChanged)
    Q_PROPERTY(QColor accent READ accent NOTIFY colorsChanged)

public:
    // The same order as the ledger's theme setting: follow the system, light, dark.
    enum Mode { System, Light, Dark };
    // Lets QML use the names, but the `mode` property is an int, so QML can pass any number, and
    // setMode clamps it.
    Q_ENUM(Mode)

    static constexpr int kCrossFadeMs = 200;

    // Begins in System mode with the light colours and no fade; nothing animates until setMode has
    // been called once.
    explicit AppTheme(QObject *parent = nullptr);

    // The chosen mode, not the brightness it resolves to; see dark().
    [[nodiscard]] int mode() const { return m_mode; }
    // Animated unless motion is reduced; the first call after construction applies at once.
    void setMode(int mode);
    // The brightness being shown or faded towards. It flips when a fade starts, before the colours
    // have finished moving.
    [[nodiscard]] bool dark() const { return m_dark; }
    // What "follow the system" resolves to; set by the platform layer, read again on changes.
    void setSystemDark(bool dark);
    // Read only when a fade would start; turning it on does not stop a fade already running.
    [[nodiscard]] bool reduceMotion() const { return m_reduceMotion; }
    void setReduceMotion(bool reduce);
    // Points at the live colours, which change on every fade frame; copy them to keep a fixed set.
    [[nodiscard]] const ThemeColors &colors() const { return m_current; }
    // Taken from the current colours, so during a fade it returns the blended finance colours.
    [[nodiscard]] FinanceColors finance() const { return m_current.finance(); }

    // The same text on every call, behind the CONSTANT properties, so QML never rebinds them.
    [[nodiscard]] static QString bodyFont();
    [[nodiscard]] static QString displayFont();
    [[nodiscard]] static QString iconFont();
    [[nodiscard]] static QString iconFilledFont();

    // Each accessor reads m_current, so during a fade bindings receive intermediate colours on
    // every colorsChanged.
    [[nodiscard]] QColor primary() const { return m_current.roles[ThemeColors::Primary]; }
    [[nodiscard]] QColor onPrimary() const { return m_current.roles[ThemeColors::OnPrimary]; }
    [[nodiscard]] QColor primaryContainer() const { return m_current.roles[ThemeColors::PrimaryContainer]; }
    [[nodiscard]] QColor onPrimaryContainer() const { return m_current.roles[ThemeColors::OnPrimaryContainer]; }
    [[nodiscard]] QColor secondary() const { return m_current.roles[ThemeColors::Secondary]; }
    [[nodiscard]] QColor onSecondary() const { return m_current.roles[ThemeColors::OnSecondary]; }
    [[nodiscard]] QColor secondaryContainer() const { return m_current.roles[ThemeColors::SecondaryContainer]; }
    [[nodiscard]] QColor onSecondaryContainer() const { return m_current.roles[ThemeColors::OnSecondaryContainer]; }
    [[nodiscard]] QColor tertiary() const { return m_current.roles[ThemeColors::Tertiary]; }
    [[nodiscard]] QColor onTertiary() const { return m_current.roles[ThemeColors::OnTertiary]; }
    [[nodiscard]] QColor tertiaryContainer() const { return m_current.roles[ThemeColors::TertiaryContainer]; }
    [[nodiscard]] QColor onTertiaryContainer() const { return m_current.roles[ThemeColors::OnTertiaryContainer]; }
    [[nodiscard]] QColor error() const { return m_current.roles[ThemeColors::Error]; }
    [[nodiscard]] QColor onError() const { return m_current.roles[ThemeColors::OnError]; }
    [[nodiscard]] QColor errorContainer() const { return m_current.roles[ThemeColors::ErrorContainer]; }
    [[nodiscard]] QColor onErrorContainer() const { return m_current.roles[ThemeColors::OnErrorContainer]; }
    [[nodiscard]] QColor surface() const { return m_current.roles[ThemeColors::Surface]; }
    [[nodiscard]] QColor onSurface() const { return m_current.roles[ThemeColors::OnSurface]; }
    [[nodiscard]] QColor surfaceVariant() const { return m_current.roles[ThemeColors::SurfaceVariant]; }
    [[nodiscard]] QColor onSurfaceVariant() const { return m_current.roles[ThemeColors::OnSurfaceVariant]; }
    [[nodiscard]] QColor surfaceContainerLowest() const { return m_current.roles[ThemeColors::SurfaceContainerLowest]; }
    [[nodiscard]] QColor surfaceContainerLow() const { return m_current.roles[ThemeColors::SurfaceContainerLow]; }
    [[nodiscard]] QColor surfaceContainer() const { return m_current.roles[ThemeColors::SurfaceContainer]; }
    [[nodiscard]] QColor surfaceContainerHigh() const { return m_current.roles[ThemeColors::SurfaceContainerHigh]; }
    [[nodiscard]] QColor surfaceContainerHighest() const { return m_current.roles[ThemeColors::SurfaceContainerHighest]; }
    [[nodiscard]] QColor inverseSurface() const { return m_current.roles[ThemeColors::InverseSurface]; }
    [[nodiscard]] QColor onInverseSurface() const { return m_current.roles[ThemeColors::OnInverseSurface]; }
    [[nodiscard]] QColor inversePrimary() const { return m_current.roles[ThemeColors::InversePrimary]; }
    [[nodiscard]] QColor outline() const { return m_current.roles[ThemeColors::Outline]; }
    [[nodiscard]] QColor outlineVariant() const { return m_current.roles[ThemeColors::OutlineVariant]; }
    [[nodiscard]] QColor shadow() const { return m_current.roles[ThemeColors::Shadow]; }
    [[nodiscard]] QColor scrim() const { return m_current.roles[ThemeColors::Scrim]; }
    [[nodiscard]] QColor background() const { return m_current.roles[ThemeColors::Background]; }
    [[nodiscard]] QColor income() const { return m_current.roles[ThemeColors::Income]; }
    [[nodiscard]] QColor expense() const { return m_current.roles[ThemeColors::Expense]; }
    [[nodiscard]] QColor refund() const { return m_current.roles[ThemeColors::Refund]; }
    [[nodiscard]] QColor warning() const { return m_current.roles[ThemeColors::Warning]; }
    [[nodiscard]] QColor surfaceMuted() const { return m_current.roles[ThemeColors::SurfaceMuted]; }
    [[nodiscard]] QColor border() const { return m_current.roles[ThemeColors::Border]; }
    [[nodiscard]] QColor brand() const { return m_current.roles[ThemeColors::Brand]; }
    [[nodiscard]] QColor brandDeep() const { return m_current.roles[ThemeColors::BrandDeep]; }
    [[nodiscard]] QColor accent() const { return m_current.roles[ThemeColors::Accent]; }

Q_SIGNALS:
    // Emitted when the mode changes, and when the system brightness changes while the mode follows
    // the system. It is also the notifier for `dark`.
    void modeChanged();
    // Emitted once for a snap and once per frame during a fade; every colour property shares it.
    void colorsChanged();
    // Emitted only when the flag actually changes.
    void reduceMotionChanged();

private:
    // Resolves the brightness from the mode and the system, then either starts the fade or snaps.
    // Callers emit modeChanged themselves.
    void apply(bool animate);

    // Always one of the Mode values once setMode has clamped it.
    int m_mode = System;
    // Remembered even while the mode is Light or Dark, so switching to System picks it up at once.
    bool m_systemDark = false;
    // Resolved brightness, compared in apply to decide whether anything needs to fade.
    bool m_dark = false;
    bool m_reduceMotion = false;
    // False until the first setMode. Until then mode and system changes apply without animation.
    bool m_modeSet = false;
    // The colours at the moment a fade started, possibly a blend from an earlier fade.
    ThemeColors m_from;
    // What every accessor returns; it equals light() or dark() except during a fade.
    ThemeColors m_current;
    // Runs from 0 to 1 over kCrossFadeMs with an InOutQuad curve. As a member, it stops with this
    // object.
    QVariantAnimation m_fade;
};
