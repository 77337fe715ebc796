// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <optional>

class AppTheme;

// Feeds the theme what the platform says: whether apps should be dark, and whether the user
// asked for less motion. KOVANI_REDUCE_MOTION=1 or 0 overrides the motion setting (tests and
// screenshots use it).
class PlatformAppearance : public QObject
{
    Q_OBJECT

public:
    explicit PlatformAppearance(AppTheme *theme, QObject *parent = nullptr);

    // "1"/"true" and "0"/"false"; anything else is no override.
    [[nodiscard]] static std::optional<bool> motionOverride(const QByteArray &value);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void readDark();
    void readMotion();

    AppTheme *m_theme;
};
