// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The split dialog: the whole bill, how many people share it and the user's share of it.
class SplitBillModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString currency READ currency NOTIFY changed)
    Q_PROPERTY(QString billLabel READ billLabel NOTIFY changed)
    Q_PROPERTY(QString symbol READ symbol NOTIFY changed)
    Q_PROPERTY(QString bill READ bill WRITE setBill NOTIFY changed)
    // True when the bill came from the amount field, so the field need not take the keyboard.
    Q_PROPERTY(bool prefilled READ prefilled NOTIFY changed)
    Q_PROPERTY(int people READ people NOTIFY changed)
    Q_PROPERTY(bool canFewer READ canFewer NOTIFY changed)
    Q_PROPERTY(bool canMore READ canMore NOTIFY changed)
    Q_PROPERTY(QString shareText READ shareText NOTIFY changed)
    Q_PROPERTY(bool canUse READ canUse NOTIFY changed)

public:
    static constexpr int kMinPeople = 2;
    static constexpr int kMaxPeople = 50;

    explicit SplitBillModel(QObject *parent = nullptr);

    // Starts over for a bill in `currency`, taking the amount field's text when it parses.
    Q_INVOKABLE void start(const QString &currency, const QString &amountText);
    Q_INVOKABLE void fewer();
    Q_INVOKABLE void more();

    [[nodiscard]] QString currency() const { return m_currency; }
    [[nodiscard]] QString billLabel() const;
    [[nodiscard]] QString symbol() const;
    [[nodiscard]] QString bill() const { return m_bill; }
    void setBill(const QString &bill);
    [[nodiscard]] bool prefilled() const { return m_prefilled; }
    [[nodiscard]] int people() const { return m_people; }
    [[nodiscard]] bool canFewer() const { return m_people > kMinPeople; }
    [[nodiscard]] bool canMore() const { return m_people < kMaxPeople; }
    [[nodiscard]] QString shareText() const;
    [[nodiscard]] bool canUse() const { return billMinor().has_value(); }

    [[nodiscard]] std::optional<qint64> billMinor() const;
    [[nodiscard]] std::optional<qint64> shareMinor() const;

    // Each person's part, rounded up to a whole minor unit so that the parts cover the bill.
    [[nodiscard]] static qint64 shareOf(qint64 billMinor, int people);
    // "Split 3 ways · bill ₹1,000.00", then on its own line what the note said before, less
    // the line an earlier split wrote.
    [[nodiscard]] static QString noteAfterSplit(int people, qint64 billMinor, const QString &currency,
                                                const QString &previousNote);

Q_SIGNALS:
    void changed();

private:
    QString m_currency = QStringLiteral("INR");
    QString m_bill;
    bool m_prefilled = false;
    int m_people = kMinPeople;
};
