// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class FinanceStore;

// The goal form: a new goal or an existing one, its name, icon, target, saved amount and
// optional date, the live status line of what is typed, and the save. Messages show once a
// save has been tried, so a fresh form does not open in red.
class GoalForm : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(bool editing READ editing NOTIFY started)
    Q_PROPERTY(QString title READ title NOTIFY started)
    Q_PROPERTY(QString submitLabel READ submitLabel NOTIFY started)
    Q_PROPERTY(QString targetLabel READ targetLabel NOTIFY started)
    Q_PROPERTY(QString currencySymbol READ currencySymbol NOTIFY started)
    Q_PROPERTY(bool decimals READ decimals NOTIFY started)
    // {icon, label} for each of the ten goal icons.
    Q_PROPERTY(QVariantList iconChoices READ iconChoices CONSTANT)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString nameError READ nameError NOTIFY errorsChanged)
    Q_PROPERTY(int iconIndex READ iconIndex WRITE setIconIndex NOTIFY iconIndexChanged)
    Q_PROPERTY(QString targetText READ targetText WRITE setTargetText NOTIFY amountsChanged)
    Q_PROPERTY(QString targetError READ targetError NOTIFY errorsChanged)
    Q_PROPERTY(QString savedText READ savedText WRITE setSavedText NOTIFY amountsChanged)
    Q_PROPERTY(QString savedError READ savedError NOTIFY errorsChanged)
    Q_PROPERTY(bool hasDate READ hasDate NOTIFY dateChanged)
    Q_PROPERTY(QDate date READ date WRITE setDate NOTIFY dateChanged)
    // "Add a target date" or "By Jun 5, 2026".
    Q_PROPERTY(QString dateButtonText READ dateButtonText NOTIFY dateChanged)
    // Where the date picker opens, and its limits.
    Q_PROPERTY(QDate pickerDate READ pickerDate NOTIFY dateChanged)
    Q_PROPERTY(QDate minimumDate READ minimumDate NOTIFY dateChanged)
    Q_PROPERTY(QDate maximumDate READ maximumDate NOTIFY dateChanged)
    // The status line of the goal as entered; empty while the target does not parse.
    Q_PROPERTY(QString hint READ hint NOTIFY hintChanged)

public:
    static constexpr int kNameLimit = 60;

    explicit GoalForm(QObject *parent = nullptr);

    // The store for a form made in C++; one made by QML takes it from the app's context.
    void setStore(FinanceStore *store);

    Q_INVOKABLE void startNew();
    Q_INVOKABLE void startEdit(const QString &goalId);
    Q_INVOKABLE void clearDate();
    // Checks and writes; true when the sheet may close.
    Q_INVOKABLE bool save();

    [[nodiscard]] bool editing() const { return !m_goalId.isEmpty(); }
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString submitLabel() const;
    [[nodiscard]] QString targetLabel() const;
    [[nodiscard]] QString currencySymbol() const;
    [[nodiscard]] bool decimals() const;
    [[nodiscard]] static QVariantList iconChoices();
    [[nodiscard]] QString name() const { return m_name; }
    void setName(const QString &name);
    [[nodiscard]] QString nameError() const;
    [[nodiscard]] int iconIndex() const { return m_icon; }
    void setIconIndex(int index);
    [[nodiscard]] QString targetText() const { return m_targetText; }
    void setTargetText(const QString &text);
    [[nodiscard]] QString targetError() const;
    [[nodiscard]] QString savedText() const { return m_savedText; }
    void setSavedText(const QString &text);
    [[nodiscard]] QString savedError() const;
    [[nodiscard]] bool hasDate() const { return m_date.isValid(); }
    [[nodiscard]] QDate date() const { return m_date; }
    void setDate(const QDate &date);
    [[nodiscard]] QString dateButtonText() const;
    [[nodiscard]] QDate pickerDate() const;
    [[nodiscard]] QDate minimumDate() const { return today(); }
    [[nodiscard]] QDate maximumDate() const;
    [[nodiscard]] QString hint() const;

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void started();
    void nameChanged();
    void iconIndexChanged();
    void amountsChanged();
    void dateChanged();
    void hintChanged();
    void errorsChanged();

private:
    [[nodiscard]] QDate today() const;
    [[nodiscard]] std::optional<qint64> target() const;
    [[nodiscard]] std::optional<qint64> saved() const;
    void start(const QString &goalId);

    QPointer<FinanceStore> m_store;
    QString m_goalId;
    QString m_currency;
    QString m_name;
    int m_icon = 0;
    QString m_targetText;
    QString m_savedText;
    QDate m_date;
    bool m_tried = false;
};
