// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class StatementImportModel;

// How a CSV file under review is read, as the sheet's controls show and change it: the
// column of each role, the date order and the decimal comma. Every change reads the rows
// again at once; the import remembers the mapping for the next file with this header
// once its rows are added.
class StatementCsvMapping : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by StatementImportSheetModel")
    // The file under review is a CSV file that was read.
    Q_PROPERTY(bool active READ active NOTIFY changed)
    // "Not used" first, then each column by its header (or "Column 3").
    Q_PROPERTY(QStringList columnChoices READ columnChoices NOTIFY changed)
    // {key, label, choice} per role; choice indexes columnChoices (0 when not used).
    Q_PROPERTY(QVariantList roles READ roles NOTIFY changed)
    Q_PROPERTY(bool dayFirst READ dayFirst WRITE setDayFirst NOTIFY changed)
    Q_PROPERTY(bool decimalComma READ decimalComma WRITE setDecimalComma NOTIFY changed)
    // Why the rows cannot be read with this mapping; empty when they can.
    Q_PROPERTY(QString problem READ problem NOTIFY changed)

public:
    explicit StatementCsvMapping(QObject *parent = nullptr);

    // `model` must outlive this object, or be replaced first.
    void setModel(StatementImportModel *model);

    [[nodiscard]] bool active() const;
    [[nodiscard]] QStringList columnChoices() const;
    [[nodiscard]] QVariantList roles() const;
    [[nodiscard]] bool dayFirst() const;
    void setDayFirst(bool dayFirst);
    [[nodiscard]] bool decimalComma() const;
    void setDecimalComma(bool comma);
    [[nodiscard]] QString problem() const;

    // Puts the role `key` (date, amount, debit, credit, payee, note, currency) in the
    // column `choice` names (an index of columnChoices, 0 for none). A column holds one
    // role: the role that had it loses it; a signed amount and a debit/credit pair
    // exclude each other.
    Q_INVOKABLE void setColumn(const QString &key, int choice);

Q_SIGNALS:
    void changed();

private:
    StatementImportModel *m_model = nullptr;
};
