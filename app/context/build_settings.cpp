// SPDX-License-Identifier: GPL-3.0-or-later
#include "build_settings.h"

// Exposes build-time constants to QML. Each getter wraps a KOVANI_ macro as a string literal, so
// the values change only when the program is rebuilt, while the flavour is always "production".
BuildSettings::BuildSettings(QObject *parent) : QObject(parent) {}

QString BuildSettings::makerUrl() const { return QStringLiteral(KOVANI_MAKER_URL); }
QString BuildSettings::privacyUrl() const { return QStringLiteral(KOVANI_PRIVACY_URL); }
QString BuildSettings::termsUrl() const { return QStringLiteral(KOVANI_TERMS_URL); }
QString BuildSettings::supportEmail() const { return QStringLiteral(KOVANI_SUPPORT_EMAIL); }
QString BuildSettings::legalLine() const { return QStringLiteral(KOVANI_LEGAL_LINE); }
QString BuildSettings::version() const { return QStringLiteral(KOVANI_VERSION); }
QString BuildSettings::flavour() const { return QStringLiteral("production"); }
