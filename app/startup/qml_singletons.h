// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "context/app_context.h"
#include "theme/app_theme.h"

#include <QQmlEngine>

// `App` and `Theme` in QML are the context and theme the engine was set up with, so each
// engine (and each test) sees its own services and nothing is global.
struct AppSingleton
{
    Q_GADGET
    QML_FOREIGN(AppContext)
    QML_SINGLETON
    QML_NAMED_ELEMENT(App)

public:
    static AppContext *create(QQmlEngine *engine, QJSEngine *) { return AppContext::of(engine); }
};

struct ThemeSingleton
{
    Q_GADGET
    QML_FOREIGN(AppTheme)
    QML_SINGLETON
    QML_NAMED_ELEMENT(Theme)

public:
    static AppTheme *create(QQmlEngine *engine, QJSEngine *) { return AppContext::themeOf(engine); }
};
