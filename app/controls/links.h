// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class ToastCenter;

// Opening web addresses in the browser and copying the support address, each ending in a toast
// when it fails or, for the copy, when it worked.
class Links : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by the application")

public:
    Links(ToastCenter *toasts, QString supportEmail, QObject *parent = nullptr);

    // Never fails to the caller: an address that does not parse, or that the system cannot open,
    // ends in the error toast "Could not open <address>".
    Q_INVOKABLE void openUrl(const QString &address);
    Q_INVOKABLE void copyText();
    // An address as people read it: "https://morvellabs.com/" shows as "morvellabs.com".
    [[nodiscard]] Q_INVOKABLE static QString displayAddress(const QString &address);

private:
    ToastCenter *m_toasts;
    QString m_supportEmail;
};
