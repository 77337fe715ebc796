// SPDX-License-Identifier: GPL-3.0-or-later
#include "sms_import_sheet_model.h"

#include "app_services/app_services.h"
#include "context/app_context.h"
#include "finance/finance_store.h"
#include "sms_import/sms_import_model.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QSet>

// Adapts an SmsImportModel for a QML sheet. It holds the message field's text, owns the import
// model, and turns the model's state into the strings, flags and date ranges the sheet binds to.
// The store arrives through componentComplete or setStore, and each non-null store leads start to
// build a fresh SmsImportModel. start hands that model and the store to the SmsImportRows proxy
// before taking ownership of it. Row edits are range-checked here and then forwarded. The model's
// selectionChanged is relayed as it is, while rowsChanged is emitted here after each start and
// read.
SmsImportSheetModel::SmsImportSheetModel(QObject *parent) : QObject(parent), m_rows(new SmsImportRows(this)) {}

SmsImportSheetModel::~SmsImportSheetModel()
{
    // The proxy keeps a raw pointer to the model, and the unique_ptr frees the model before the
    // child proxy is destroyed. Detaching first means the proxy never points into a freed model.
    m_rows->setModel(nullptr, nullptr);
}

void SmsImportSheetModel::componentComplete()
{
    // Only a QML-created object has an engine and so an AppContext. Without one, start does
    // nothing until setStore is called from C++.
    if (AppContext *context = AppContext::of(qmlEngine(this)))
        setStore(&context->services().store());
}

void SmsImportSheetModel::setStore(FinanceStore *store)
{
    m_store = store;
    start();
}

void SmsImportSheetModel::setText(const QString &text)
{
    // Skipping equal text avoids a textChanged for no change, which a two-way binding with the
    // field would otherwise echo back.
    if (m_text == text)
        return;
    m_text = text;
    Q_EMIT textChanged();
}

int SmsImportSheetModel::rowCount() const
{
    // Before a store is set there is no model, so the sheet sees zero rows and showSelectionLine
    // stays false.
    return m_model ? int(m_model->rows().size()) : 0;
}

bool SmsImportSheetModel::nothingFound() const
{
    return m_model && m_model->nothingFound();
}

QString SmsImportSheetModel::nothingFoundText()
{
    return QStringLiteral("No amount found. OTP messages and texts without an amount are skipped.");
}

QString SmsImportSheetModel::selectionText() const
{
    return m_model ? m_model->selectionText() : QString();
}

QString SmsImportSheetModel::toggleAllText() const
{
    // The label names what toggleAll would do: any ticked row, even one of five, makes it "Untick
    // all".
    return m_model && m_model->selectedCount() > 0 ? QStringLiteral("Untick all") : QStringLiteral("Tick all");
}

QString SmsImportSheetModel::addText() const
{
    return m_model ? m_model->addButtonText() : QString();
}

bool SmsImportSheetModel::canAdd() const
{
    return m_model && m_model->selectedCount() > 0;
}

QDate SmsImportSheetModel::today() const
{
    // Today follows the store's clock. Without a store it falls back to the system date.
    return m_store ? m_store->clock().now().toLocal().date() : QDate::currentDate();
}

QDate SmsImportSheetModel::pickerFirst() const
{
    // With today in 2025 the picker runs from 1 January 2015 to 31 December 2026.
    return QDate(today().year() - 10, 1, 1);
}

QDate SmsImportSheetModel::pickerLast() const
{
    return QDate(today().year() + 1, 12, 31);
}

void SmsImportSheetModel::start(const QString &initialText)
{
    if (!m_store)
        return;
    auto model = std::make_unique<SmsImportModel>(m_store);
    connect(model.get(), &SmsImportModel::selectionChanged, this, &SmsImportSheetModel::selectionChanged);
    // The proxy is pointed at the new model before the move assignment frees the old one, so the
    // proxy never refers to a destroyed model.
    m_rows->setModel(model.get(), m_store);
    m_model = std::move(model);
    setText(initialText);
    Q_EMIT rowsChanged();
    Q_EMIT selectionChanged();
    // A blank or whitespace-only initialText leaves the fresh, empty review. Otherwise read fills
    // it and emits rowsChanged a second time.
    if (!initialText.trimmed().isEmpty())
        read(initialText);
}

void SmsImportSheetModel::read(const QString &text)
{
    // The text is kept even without a model, so what was typed stays in the field until a store
    // arrives.
    setText(text);
    if (!m_model)
        return;
    m_model->read(text);
    Q_EMIT rowsChanged();
}

bool SmsImportSheetModel::paste()
{
    // Whitespace-only clipboard text is refused, and the current text and rows stay as they were.
    const QString clip = QGuiApplication::clipboard()->text();
    if (clip.trimmed().isEmpty())
        return false;
    read(clip);
    return true;
}

bool SmsImportSheetModel::validRow(int row) const
{
    // Every row-taking method passes through this check, so indices from QML outside 0..rows-1, or
    // calls made before a model exists, never reach the model.
    return m_model && row >= 0 && row < m_model->rows().size();
}

void SmsImportSheetModel::setSelected(int row, bool selected)
{
    if (validRow(row))
        m_model->setSelected(row, selected);
}

void SmsImportSheetModel::toggleAll()
{
    if (m_model)
        m_model->setAllSelected(m_model->selectedCount() == 0);
}

void SmsImportSheetModel::setType(int row, int type)
{
    // Only the enum's range from expense to refund (0 to 2) is accepted. Any other int from QML is
    // dropped.
    if (validRow(row) && type >= int(TransactionType::expense) && type <= int(TransactionType::refund))
        m_model->setType(row, TransactionType(type));
}

void SmsImportSheetModel::editMerchant(int row, const QString &text)
{
    if (validRow(row))
        m_model->editMerchant(row, text);
}

void SmsImportSheetModel::chooseCategory(int row, const QString &categoryId)
{
    if (validRow(row))
        m_model->chooseCategory(row, categoryId);
}

void SmsImportSheetModel::pickDate(int row, QDate date, int hour, int minute)
{
    // QTime is invalid for parts out of range, such as hour 24 or minute 60, so such a pick is
    // ignored just like an invalid date.
    const QTime time(hour, minute);
    if (!validRow(row) || !date.isValid() || !time.isValid())
        return;
    // The local wall-clock choice becomes an Instant, so a later toLocal gives back the same date
    // and time.
    m_model->pickWhen(row, Instant::fromDateTime(QDateTime(date, time, Qt::LocalTime)));
}

void SmsImportSheetModel::resetDate(int row)
{
    if (validRow(row))
        m_model->resetWhen(row);
}

bool SmsImportSheetModel::chooseWallet(int row, const QString &choice)
{
    return validRow(row) && m_model->chooseWallet(row, choice);
}

QVariantList SmsImportSheetModel::walletChoices(int row) const
{
    return m_rows->walletChoices(row);
}

QString SmsImportSheetModel::dateText(int row) const
{
    return m_rows->dateText(row);
}

QDate SmsImportSheetModel::datePickerStart(int row) const
{
    if (!validRow(row))
        return today();
    // whenOf resolves the row's date against the store's current time. A future date opens on
    // today, and an older one opens no earlier than the picker's first day; for example, a 2012
    // message with today in 2025 opens on 1 January 2015.
    const QDate when = SmsImportModel::whenOf(m_model->rows().at(row), m_store->clock().now()).toLocal().date();
    return std::clamp(when, pickerFirst(), today());
}

QVariantMap SmsImportSheetModel::timePickerStart(int row) const
{
    // Invalid rows open the time picker at 00:00.
    const QTime time = validRow(row)
        ? SmsImportModel::whenOf(m_model->rows().at(row), m_store->clock().now()).toLocal().time()
        : QTime(0, 0);
    return {{QStringLiteral("hour"), time.hour()}, {QStringLiteral("minute"), time.minute()}};
}

bool SmsImportSheetModel::isFoundStatus(const QString &status)
{
    // Matching is exact and case-sensitive. Any other text, the empty string included, counts as
    // missing.
    static const QSet<QString> found{QStringLiteral("Detected"),     QStringLiteral("Edited by you"),
                                     QStringLiteral("Selected"),     QStringLiteral("From message"),
                                     QStringLiteral("Changed by you")};
    return found.contains(status);
}

bool SmsImportSheetModel::add()
{
    // The model's add returns what it added. An empty result, or having no model, gives false.
    return m_model && !m_model->add().isEmpty();
}
