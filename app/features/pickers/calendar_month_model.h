// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QDate>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// One month of a date picker as six Monday-first weeks of day cells, with the limits, the
// chosen day or range and the month navigation. In range mode the first pick sets the start
// and the second the end; a pick before the start begins again.
// Dates cross to QML as QDate only, so no time zone shifts a day.
class CalendarMonthModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool rangeMode READ rangeMode WRITE setRangeMode NOTIFY selectionChanged)
    Q_PROPERTY(int year READ year NOTIFY monthChanged)
    Q_PROPERTY(int month READ month NOTIFY monthChanged)
    Q_PROPERTY(QString title READ title NOTIFY monthChanged)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY monthChanged)
    Q_PROPERTY(bool canGoForward READ canGoForward NOTIFY monthChanged)
    Q_PROPERTY(QStringList weekdayLetters READ weekdayLetters CONSTANT)
    // Invalid dates mean no limit.
    Q_PROPERTY(QDate minimumDate READ minimumDate WRITE setMinimumDate NOTIFY limitsChanged)
    Q_PROPERTY(QDate maximumDate READ maximumDate WRITE setMaximumDate NOTIFY limitsChanged)
    // The day outlined as today; the app's clock unless set.
    Q_PROPERTY(QDate today READ today WRITE setToday NOTIFY todayChanged)
    Q_PROPERTY(QDate selectedDate READ selectedDate WRITE setSelectedDate NOTIFY selectionChanged)
    Q_PROPERTY(QDate rangeStart READ rangeStart WRITE setRangeStart NOTIFY selectionChanged)
    Q_PROPERTY(QDate rangeEnd READ rangeEnd WRITE setRangeEnd NOTIFY selectionChanged)
    // "Mon, 15 Dec 2026"; "Select a day" when none is chosen.
    Q_PROPERTY(QString selectedText READ selectedText NOTIFY selectionChanged)
    // "3 Mar 2025", or "Start date" / "End date" while that end is open.
    Q_PROPERTY(QString rangeStartText READ rangeStartText NOTIFY selectionChanged)
    Q_PROPERTY(QString rangeEndText READ rangeEndText NOTIFY selectionChanged)
    Q_PROPERTY(bool hasRangeStart READ hasRangeStart NOTIFY selectionChanged)
    Q_PROPERTY(bool hasRangeEnd READ hasRangeEnd NOTIFY selectionChanged)
    // Whether the dialog may confirm: a selectable day, or both ends of a range.
    Q_PROPERTY(bool complete READ complete NOTIFY selectionChanged)

public:
    enum Role {
        DayRole = Qt::UserRole + 1,
        DateRole,
        InMonthRole,
        IsTodayRole,
        SelectableRole,
        SelectedRole,
        InRangeRole,
        RangeStartRole,
        RangeEndRole,
    };

    static constexpr int kCells = 42;

    explicit CalendarMonthModel(QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] bool rangeMode() const { return m_rangeMode; }
    void setRangeMode(bool on);
    [[nodiscard]] int year() const { return m_first.year(); }
    [[nodiscard]] int month() const { return m_first.month(); }
    [[nodiscard]] QString title() const;
    [[nodiscard]] bool canGoBack() const;
    [[nodiscard]] bool canGoForward() const;
    [[nodiscard]] static QStringList weekdayLetters();
    [[nodiscard]] QDate minimumDate() const { return m_minimum; }
    void setMinimumDate(QDate date);
    [[nodiscard]] QDate maximumDate() const { return m_maximum; }
    void setMaximumDate(QDate date);
    [[nodiscard]] QDate today() const;
    void setToday(QDate date);
    [[nodiscard]] QDate selectedDate() const { return m_selected; }
    void setSelectedDate(QDate date);
    [[nodiscard]] QDate rangeStart() const { return m_rangeStart; }
    void setRangeStart(QDate date);
    [[nodiscard]] QDate rangeEnd() const { return m_rangeEnd; }
    void setRangeEnd(QDate date);
    [[nodiscard]] QString selectedText() const;
    [[nodiscard]] QString rangeStartText() const;
    [[nodiscard]] QString rangeEndText() const;
    [[nodiscard]] bool hasRangeStart() const { return m_rangeStart.isValid(); }
    [[nodiscard]] bool hasRangeEnd() const { return m_rangeEnd.isValid(); }
    [[nodiscard]] bool complete() const;

    // The first day shown (a Monday, on or before the first of the month).
    [[nodiscard]] QDate gridStart() const;
    [[nodiscard]] bool isSelectable(QDate date) const;

    Q_INVOKABLE void showMonth(int year, int month);
    Q_INVOKABLE void previousMonth();
    Q_INVOKABLE void nextMonth();
    // The month of the chosen day (or range start, else today), kept inside the limits.
    Q_INVOKABLE void showInitialMonth();
    // A tap on a day: chooses it, or moves the range along. Days outside the limits are ignored.
    Q_INVOKABLE void pick(QDate date);
    // The same by the cell's row, so QML never turns a day into a JavaScript date.
    Q_INVOKABLE void pickCell(int row);

Q_SIGNALS:
    void monthChanged();
    void limitsChanged();
    void todayChanged();
    void selectionChanged();

private:
    void cellsChanged();
    [[nodiscard]] QDate clampToLimits(QDate date) const;

    QDate m_first;
    QDate m_minimum;
    QDate m_maximum;
    QDate m_today;
    QDate m_selected;
    QDate m_rangeStart;
    QDate m_rangeEnd;
    bool m_rangeMode = false;
};
