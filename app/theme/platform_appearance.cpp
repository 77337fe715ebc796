// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform_appearance.h"

#include "app_theme.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPalette>
#include <QProcess>
#include <QStandardPaths>

#ifdef Q_OS_WIN
#include <QSettings>
#include <windows.h>
#endif

// Both settings are read before the filter is installed, so the theme holds platform values from
// the start; m_theme is used without a null check here and in later callbacks.
PlatformAppearance::PlatformAppearance(AppTheme *theme, QObject *parent) : QObject(parent), m_theme(theme)
{
    readDark();
    readMotion();
    qGuiApp->installEventFilter(this);
}

bool PlatformAppearance::eventFilter(QObject *watched, QEvent *event)
{
    // Only palette changes on the application object re-read darkness; the motion setting is read
    // once, at construction.
    if (watched == qGuiApp && event->type() == QEvent::ApplicationPaletteChange)
        readDark();
    // The event is passed on, never consumed.
    return QObject::eventFilter(watched, event);
}

std::optional<bool> PlatformAppearance::motionOverride(const QByteArray &value)
{
    // An unset variable arrives as an empty array and gives no override; " TRUE " counts as true.
    const QByteArray v = value.trimmed().toLower();
    if (v == "1" || v == "true")
        return true;
    if (v == "0" || v == "false")
        return false;
    return std::nullopt;
}

void PlatformAppearance::readDark()
{
#ifdef Q_OS_WIN
    const QSettings personalize(
        QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize"),
        QSettings::NativeFormat);
    // A missing value falls through to the palette check below.
    const QVariant light = personalize.value(QStringLiteral("AppsUseLightTheme"));
    if (light.isValid()) {
        // A value of 0 means apps should be dark; any other number means light.
        m_theme->setSystemDark(light.toInt() == 0);
        return;
    }
#endif
    // A dark window colour in the platform palette means the desktop is dark.
    m_theme->setSystemDark(QGuiApplication::palette().color(QPalette::Window).lightness() < 128);
}

void PlatformAppearance::readMotion()
{
    // The environment override wins over every platform setting.
    if (const auto forced = motionOverride(qgetenv("KOVANI_REDUCE_MOTION"))) {
        m_theme->setReduceMotion(*forced);
        return;
    }
#ifdef Q_OS_WIN
    // If the call fails, setReduceMotion is never called and the theme keeps its current value.
    BOOL animate = TRUE;
    if (SystemParametersInfoW(SPI_GETCLIENTAREAANIMATION, 0, &animate, 0))
        m_theme->setReduceMotion(!animate);
#else
    // GNOME and the desktops that follow its settings keep the switch here; asked in the
    // background so start-up never waits for it.
    const QString gsettings = QStandardPaths::findExecutable(QStringLiteral("gsettings"));
    if (gsettings.isEmpty())
        return;
    // Parented to this object, so a query still running is destroyed along with it.
    auto *process = new QProcess(this);
    connect(process, &QProcess::finished, this, [this, process](int code, QProcess::ExitStatus status) {
        if (status == QProcess::NormalExit && code == 0)
            m_theme->setReduceMotion(process->readAllStandardOutput().trimmed() == "false");
        process->deleteLater();
    });
    // If the process fails to start, finished may never arrive, so the error path deletes it too.
    connect(process, &QProcess::errorOccurred, process, &QObject::deleteLater);
    process->start(gsettings, {QStringLiteral("get"), QStringLiteral("org.gnome.desktop.interface"),
                               QStringLiteral("enable-animations")});
#endif
}
