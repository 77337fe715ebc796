// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analytics/period_selection.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>

class AppContext;
class PdfReportMaker;

// Runs an export of the active wallet from QML (the export sheet, the Reports page's PDF
// button): the report is drawn off the UI thread, the save location is asked of the screen
// through saveLocationRequested() and answered with chooseLocation(), the file is written whole,
// and the outcome is a toast. One export at a time.
class ExportRunner : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    enum Format { Pdf, Csv };
    Q_ENUM(Format)

    explicit ExportRunner(QObject *parent = nullptr);
    ~ExportRunner() override;

    [[nodiscard]] bool busy() const { return m_busy; }

    // False when an export is running already (or there is no application to export from).
    Q_INVOKABLE bool run(int format, const PeriodSelection &selection);
    // The screen's answer to saveLocationRequested(): a file address or path, empty to cancel.
    Q_INVOKABLE void chooseLocation(const QUrl &location);

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void busyChanged();
    // `label` and `extension` name the one accepted type ("PDF", "pdf").
    void saveLocationRequested(const QString &label, const QString &extension, const QString &suggestedName);
    void locationChosen(const QString &path);
    // ExportOutcome::Status as a number, and the path written (empty unless saved).
    void finished(int status, const QString &path);

private:
    void setBusy(bool busy);

    QPointer<AppContext> m_context;
    std::unique_ptr<PdfReportMaker> m_pdf;
    bool m_busy = false;
};
