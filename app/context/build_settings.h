// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Addresses and texts fixed when the program is built: the maker's pages, the support address,
// the version shown in Help and About.
class BuildSettings : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by the application")
    Q_PROPERTY(QString makerUrl READ makerUrl CONSTANT)
    Q_PROPERTY(QString privacyUrl READ privacyUrl CONSTANT)
    Q_PROPERTY(QString termsUrl READ termsUrl CONSTANT)
    Q_PROPERTY(QString supportEmail READ supportEmail CONSTANT)
    Q_PROPERTY(QString legalLine READ legalLine CONSTANT)
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(QString flavour READ flavour CONSTANT)

public:
    explicit BuildSettings(QObject *parent = nullptr);

    [[nodiscard]] QString makerUrl() const;
    [[nodiscard]] QString privacyUrl() const;
    [[nodiscard]] QString termsUrl() const;
    [[nodiscard]] QString supportEmail() const;
    [[nodiscard]] QString legalLine() const;
    [[nodiscard]] QString version() const;
    [[nodiscard]] QString flavour() const;
};
