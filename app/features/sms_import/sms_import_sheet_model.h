// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sms_import_rows.h"

#include <QDate>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>

class FinanceStore;
class SmsImportModel;

// The "Add from a message" sheet: the message field, the review rows and every text and
// decision around them. The import rules themselves live in SmsImportModel; this adapts them
// for the screen. Rows index the `rows` model; types are TransactionType values (expense 0,
// income 1, refund 2).
class SmsImportSheetModel : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(SmsImportRows *rows READ rows CONSTANT)
    Q_PROPERTY(int rowCount READ rowCount NOTIFY rowsChanged)
    // A read found no transaction.
    Q_PROPERTY(bool nothingFound READ nothingFound NOTIFY rowsChanged)
    Q_PROPERTY(QString nothingFoundText READ nothingFoundText CONSTANT)
    // The count line and its button show only with more than one row.
    Q_PROPERTY(bool showSelectionLine READ showSelectionLine NOTIFY rowsChanged)
    Q_PROPERTY(QString selectionText READ selectionText NOTIFY selectionChanged)
    Q_PROPERTY(QString toggleAllText READ toggleAllText NOTIFY selectionChanged)
    Q_PROPERTY(QString addText READ addText NOTIFY selectionChanged)
    Q_PROPERTY(bool canAdd READ canAdd NOTIFY selectionChanged)
    Q_PROPERTY(QDate pickerFirst READ pickerFirst NOTIFY rowsChanged)
    Q_PROPERTY(QDate pickerLast READ pickerLast NOTIFY rowsChanged)

public:
    explicit SmsImportSheetModel(QObject *parent = nullptr);
    ~SmsImportSheetModel() override;

    // The ledger for a model made in C++; one made by QML takes it from the app's context.
    void setStore(FinanceStore *store);

    void classBegin() override {}
    void componentComplete() override;

    [[nodiscard]] QString text() const { return m_text; }
    void setText(const QString &text);
    [[nodiscard]] SmsImportRows *rows() const { return m_rows; }
    [[nodiscard]] int rowCount() const;
    [[nodiscard]] bool nothingFound() const;
    [[nodiscard]] static QString nothingFoundText();
    [[nodiscard]] bool showSelectionLine() const { return rowCount() > 1; }
    [[nodiscard]] QString selectionText() const;
    [[nodiscard]] QString toggleAllText() const;
    [[nodiscard]] QString addText() const;
    [[nodiscard]] bool canAdd() const;
    // The date picker's range: 1 January ten years ago to 31 December next year.
    [[nodiscard]] QDate pickerFirst() const;
    [[nodiscard]] QDate pickerLast() const;

    // A fresh review: the history is learnt from the ledger as it is now, and `initialText`,
    // when not blank, is read at once.
    Q_INVOKABLE void start(const QString &initialText = {});
    // Replaces the field's text and the rows with those of its messages.
    Q_INVOKABLE void read(const QString &text);
    // Reads the clipboard's plain text when it holds any; false when it was blank.
    Q_INVOKABLE bool paste();

    Q_INVOKABLE void setSelected(int row, bool selected);
    // Unticks every row when any is ticked, else ticks them all.
    Q_INVOKABLE void toggleAll();
    Q_INVOKABLE void setType(int row, int type);
    Q_INVOKABLE void editMerchant(int row, const QString &text);
    Q_INVOKABLE void chooseCategory(int row, const QString &categoryId);
    // The user's date and time, in local time; an impossible one changes nothing.
    Q_INVOKABLE void pickDate(int row, QDate date, int hour, int minute);
    Q_INVOKABLE void resetDate(int row);
    Q_INVOKABLE bool chooseWallet(int row, const QString &choice);
    [[nodiscard]] Q_INVOKABLE QVariantList walletChoices(int row) const;
    [[nodiscard]] Q_INVOKABLE QString dateText(int row) const;
    // Where the date picker opens: the row's date, or today when that lies ahead.
    [[nodiscard]] Q_INVOKABLE QDate datePickerStart(int row) const;
    // Where the time picker opens: {hour, minute} of the row's date.
    [[nodiscard]] Q_INVOKABLE QVariantMap timePickerStart(int row) const;
    // Whether a field status counts as found (shown with a check) rather than missing.
    [[nodiscard]] Q_INVOKABLE static bool isFoundStatus(const QString &status);
    // Adds the ticked rows; true when any was added.
    Q_INVOKABLE bool add();

Q_SIGNALS:
    void textChanged();
    void rowsChanged();
    void selectionChanged();

private:
    [[nodiscard]] bool validRow(int row) const;
    [[nodiscard]] QDate today() const;

    FinanceStore *m_store = nullptr;
    std::unique_ptr<SmsImportModel> m_model;
    SmsImportRows *m_rows;
    QString m_text;
};
