// SPDX-License-Identifier: GPL-3.0-or-later
#include "export_runner.h"

#include "app_services/app_services.h"
#include "context/app_context.h"
#include "controls/toast_center.h"
#include "exporter/export_messages.h"
#include "exporter/export_transactions.h"
#include "exporter/save_dialog.h"
#include "qt_pdf_report_maker.h"

#include <QQmlEngine>

#include <qcoro/qcorosignal.h>

namespace {

// The save location comes from the screen's own dialog, asked through the runner's signals.
class ScreenSaveDialog final : public SaveDialog
{
public:
    explicit ScreenSaveDialog(ExportRunner *runner) : m_runner(runner) {}

    QCoro::Task<std::optional<QString>> askSaveLocation(FileType type, QString suggestedName) override
    {
        // A local guard, so a runner destroyed before this point is seen as null and the export
        // ends as cancelled.
        const QPointer<ExportRunner> runner(m_runner);
        if (!runner)
            co_return std::nullopt;
        // Only the first listed extension of the type is offered to the screen.
        Q_EMIT runner->saveLocationRequested(type.label, type.extensions.value(0), suggestedName);
        // Suspends until the screen answers through chooseLocation(), or until the runner's
        // destructor emits an empty path; an empty path means cancelled.
        const QString path = co_await qCoro(runner.data(), &ExportRunner::locationChosen);
        if (path.isEmpty())
            co_return std::nullopt;
        co_return path;
    }

private:
    QPointer<ExportRunner> m_runner;
};

class ToastMessages final : public ExportMessages
{
public:
    explicit ToastMessages(ToastCenter *toasts) : m_toasts(toasts) {}

    void information(const QString &text) override { show(text, ToastCenter::Info); }
    void success(const QString &text) override { show(text, ToastCenter::Success); }
    void error(const QString &text) override { show(text, ToastCenter::Error); }

private:
    void show(const QString &text, ToastCenter::Kind kind)
    {
        // The toast centre may be gone when a message arrives; the message is then dropped.
        if (m_toasts)
            m_toasts->show(text, kind);
    }

    QPointer<ToastCenter> m_toasts;
};

} // namespace

ExportRunner::ExportRunner(QObject *parent) : QObject(parent), m_pdf(std::make_unique<QtPdfReportMaker>()) {}

ExportRunner::~ExportRunner()
{
    // An export waiting for its save location ends as cancelled rather than waiting forever.
    Q_EMIT locationChosen(QString());
}

void ExportRunner::componentComplete()
{
    // Until this runs, or whenever AppContext::of finds no context, m_context stays null and run()
    // returns false.
    m_context = AppContext::of(qmlEngine(this));
}

bool ExportRunner::run(int format, const PeriodSelection &selection)
{
    if (!m_context || m_busy)
        return false;
    // Busy is set before the coroutine starts, so a second run() during this export is refused.
    setBusy(true);
    // The coroutine takes its arguments by value, so they live in its own frame; the runner is
    // held through a QPointer and checked after the awaited export, since it may have been
    // destroyed meanwhile.
    [](QPointer<ExportRunner> self, ExportFormat format, PeriodSelection selection) -> QCoro::Task<> {
        ScreenSaveDialog dialog(self.data());
        ToastMessages messages(self->m_context->toasts());
        const ExportOutcome outcome = co_await exportTransactions({&dialog, &messages, self->m_pdf.get()}, format,
                                                                  selection, self->m_context->services().store());
        if (!self)
            co_return;
        self->setBusy(false);
        Q_EMIT self->finished(int(outcome.status), outcome.path);
    }(this, format == Csv ? ExportFormat::csv : ExportFormat::pdf, selection);
    // True only means the export has started; its outcome arrives later through finished().
    return true;
}

void ExportRunner::chooseLocation(const QUrl &location)
{
    // A local file URL becomes a plain path, and any other URL is passed on as its full text. An
    // empty URL gives an empty string, which the dialog reads as cancelled.
    Q_EMIT locationChosen(location.isLocalFile() ? location.toLocalFile() : location.toString());
}

void ExportRunner::setBusy(bool busy)
{
    // Equal values emit nothing, so busyChanged marks only real changes.
    if (busy == m_busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}
