// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class AppContext;

// What the export sheet offers: the active wallet's name and, for each period it lists, the
// number of that wallet's transactions an export would hold now.
class ExportPeriods : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // Each row: title, subtitle ("12 transactions"), count and selection (a periodSelection).
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(QString walletName READ walletName NOTIFY changed)

public:
    explicit ExportPeriods(QObject *parent = nullptr);

    [[nodiscard]] QVariantList rows() const;
    [[nodiscard]] QString walletName() const;
    // The line under the heading for a format (ExportRunner::Format).
    [[nodiscard]] Q_INVOKABLE QString description(int format) const;

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void changed();

private:
    QPointer<AppContext> m_context;
};
