// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report_card_model.h"

#include <QDate>
#include <QVariant>
#include <QVariantList>

// The Reports page: the period and section shown, the requests that open it from elsewhere,
// the period that "PDF" exports, and the Overview's headline figures.
class ReportsPageModel : public ReportCardModel
{
    Q_OBJECT
    QML_ELEMENT
    // ReportsSections' value of the tab shown.
    Q_PROPERTY(int section READ section WRITE setSection NOTIFY sectionChanged)
    // The shell's latest request: setting one shows its period on the Overview.
    Q_PROPERTY(QVariant request READ request WRITE setRequest NOTIFY requestChanged)
    // The period, or all time while Investments is shown.
    Q_PROPERTY(PeriodSelection exportPeriod READ exportPeriod NOTIFY exportPeriodChanged)
    // [{label, icon}] of the four tabs.
    Q_PROPERTY(QVariantList sections READ sections CONSTANT)
    // [{title, amountMinor, showSign, tone ("expense", "income", "invested"), icon, caption}].
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY figuresChanged)
    // "n transaction(s) in other currencies are excluded …", or empty.
    Q_PROPERTY(QString excludedNote READ excludedNote NOTIFY figuresChanged)
    // The last day of the visible range: the month the calendar opens on.
    Q_PROPERTY(QDate calendarDate READ calendarDate NOTIFY figuresChanged)

public:
    explicit ReportsPageModel(QObject *parent = nullptr);

    [[nodiscard]] int section() const { return m_section; }
    void setSection(int section);
    [[nodiscard]] QVariant request() const { return m_request; }
    void setRequest(const QVariant &request);
    [[nodiscard]] PeriodSelection exportPeriod() const;
    [[nodiscard]] static QVariantList sections();
    [[nodiscard]] QVariantList tiles() const { return m_tiles; }
    [[nodiscard]] QString excludedNote() const { return m_excludedNote; }
    [[nodiscard]] QDate calendarDate() const { return m_calendarDate; }

Q_SIGNALS:
    void sectionChanged();
    void requestChanged();
    void exportPeriodChanged();
    void figuresChanged();

protected:
    void build(const QDateTime &now, const TransactionView &transactions) override;
    void clear() override;

private:
    int m_section = 0;
    QVariant m_request;
    QVariantList m_tiles;
    QString m_excludedNote;
    QDate m_calendarDate;
};
