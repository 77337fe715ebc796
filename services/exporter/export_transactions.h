// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analytics/period_selection.h"
#include "export/export_format.h"

#include "records/transaction.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <qcorotask.h>

class ExportMessages;
class FinanceStore;
class PdfReportMaker;
class SaveDialog;

// The platform pieces an export talks to; all must outlive the export.
struct ExportContext
{
    SaveDialog *dialog = nullptr;
    ExportMessages *messages = nullptr;
    // Needed for PDF exports only; without one a PDF export fails.
    PdfReportMaker *pdf = nullptr;
};

// How an export ended, for callers that go on after the message was shown.
struct ExportOutcome
{
    enum class Status { saved, nothingToExport, cancelled, failed };
    Status status = Status::failed;
    QString path;      // where the file was written
    qsizetype count = 0; // transactions in the period
    QString problem;   // why it failed, for diagnostics; the user sees the fixed message
};

// The active wallet's live transactions that `selection` covers at `now`, as exported.
[[nodiscard]] QList<Transaction> exportableTransactions(const FinanceStore &store, const PeriodSelection &selection,
                                                        const QDateTime &now);

// Exports the active wallet's transactions of `selection` in `format`: builds the file,
// asks where to save it, writes it whole (a failed write leaves any earlier file as it
// was) and reports the outcome through the context's messages. `store` must outlive it.
[[nodiscard]] QCoro::Task<ExportOutcome> exportTransactions(ExportContext context, ExportFormat format,
                                                            PeriodSelection selection, const FinanceStore &store);
