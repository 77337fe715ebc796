// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analytics/period_selection.h"

#include <QAbstractListModel>
#include <QDate>
#include <QDateTime>
#include <QtQml/qqmlregistration.h>

class Clock;

// The period sheet: the preset rows with their dates, the "Pick dates" row and what the range
// picker starts from, all as seen at the "now" read when the sheet opens. Set the current
// selection (`current`), call begin(); a preset or a confirmed range ends it with chosen(), a
// close without one with dismissed().
class PeriodSheetModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    // The selection the sheet marks.
    Q_PROPERTY(PeriodSelection current READ current WRITE setCurrent NOTIFY currentChanged)
    Q_PROPERTY(bool offerAllTime READ offerAllTime WRITE setOfferAllTime NOTIFY currentChanged)
    Q_PROPERTY(QString pickDatesSubtitle READ pickDatesSubtitle NOTIFY currentChanged)
    Q_PROPERTY(bool pickDatesMarked READ pickDatesMarked NOTIFY currentChanged)
    // What the range picker opens with.
    Q_PROPERTY(QDate pickerStart READ pickerStart NOTIFY currentChanged)
    Q_PROPERTY(QDate pickerEnd READ pickerEnd NOTIFY currentChanged)
    Q_PROPERTY(QDate pickerMinimum READ pickerMinimum CONSTANT)
    Q_PROPERTY(QDate pickerMaximum READ pickerMaximum NOTIFY currentChanged)

public:
    // A row's selection (a PeriodSelection QML hands back to choose()), its texts and its mark.
    enum Role { SelectionRole = Qt::UserRole + 1, TitleRole, SubtitleRole, MarkedRole };

    explicit PeriodSheetModel(QObject *parent = nullptr);
    ~PeriodSheetModel() override;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // Tests fix "now"; a sheet made by QML reads the ledger's clock.
    void setClock(const Clock *clock);

    [[nodiscard]] const PeriodSelection &current() const { return m_current; }
    void setCurrent(const PeriodSelection &selection);
    [[nodiscard]] bool offerAllTime() const { return m_offerAllTime; }
    void setOfferAllTime(bool offer);
    [[nodiscard]] QString pickDatesSubtitle() const;
    [[nodiscard]] bool pickDatesMarked() const { return current().isCustom(); }
    [[nodiscard]] QDate pickerStart() const;
    [[nodiscard]] QDate pickerEnd() const;
    [[nodiscard]] static QDate pickerMinimum();
    [[nodiscard]] QDate pickerMaximum() const { return now().date(); }

    // Opens the sheet: reads "now" for everything it shows until it closes.
    Q_INVOKABLE void begin();
    // A row was tapped: ends the sheet with that row's selection.
    Q_INVOKABLE void choose(const PeriodSelection &selection);
    // The range picker confirmed; ignored once the sheet has closed.
    Q_INVOKABLE void chooseCustom(QDate first, QDate last);
    // The sheet closed: dismissed() unless a choice ended it.
    Q_INVOKABLE void finish();

Q_SIGNALS:
    void currentChanged();
    void chosen(const PeriodSelection &selection);
    void dismissed();

private:
    [[nodiscard]] QDateTime now() const;
    void rebuild();
    void conclude(const PeriodSelection &selection);

    const Clock *m_clock = nullptr;
    PeriodSelection m_current;
    bool m_offerAllTime = false;
    bool m_open = false;
    QDateTime m_now;
    QList<ReportPeriod> m_rows;
};
