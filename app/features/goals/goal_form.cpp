// SPDX-License-Identifier: GPL-3.0-or-later
#include "goal_form.h"

#include "analytics/goal_status.h"
#include "categories/goal_icons.h"
#include "context/app_clock.h"
#include "context/ledger_link.h"
#include "finance/finance_store.h"
#include "money/currencies.h"
#include "money/money.h"
#include "records/uuid.h"


GoalForm::GoalForm(QObject *parent) : QObject(parent) {}

void GoalForm::componentComplete()
{
    setStore(LedgerLink::of(this));
}

void GoalForm::setStore(FinanceStore *store)
{
    // Only keeps the pointer; nothing is recomputed until startNew or startEdit.
    m_store = store;
}

QDate GoalForm::today() const
{
    return AppClock::localNow(this, m_store ? &m_store->clock() : nullptr).date();
}

void GoalForm::startNew()
{
    // Currency comes from the wallet's base, or INR without one. The empty id passed to start
    // makes editing() false.
    m_currency = m_store && m_store->hasWallet() ? m_store->baseCurrency() : QStringLiteral("INR");
    m_name.clear();
    m_icon = 0;
    m_targetText.clear();
    m_savedText.clear();
    m_date = {};
    start({});
}

void GoalForm::startEdit(const QString &goalId)
{
    // An unknown id, or no store, opens a blank new form instead.
    const auto goal = m_store ? m_store->goalById(goalId) : std::nullopt;
    if (!goal) {
        startNew();
        return;
    }
    m_currency = goal->currency;
    m_name = goal->name;
    // Stored icons outside the catalogue are clamped, e.g. 14 becomes the last index.
    m_icon = std::clamp(goal->icon, 0, int(GoalIcons::all().size()) - 1);
    m_targetText = Money::formatPlain(goal->targetMinor, m_currency);
    // A zero saved amount shows as an empty field rather than "0".
    m_savedText = goal->savedMinor ? Money::formatPlain(goal->savedMinor, m_currency) : QString();
    m_date = goal->targetDate.value_or(QDate());
    start(goal->id);
}

void GoalForm::start(const QString &goalId)
{
    m_goalId = goalId;
    // Resetting m_tried hides every message again. All signals fire because any property may have
    // changed with the new goal.
    m_tried = false;
    Q_EMIT started();
    Q_EMIT nameChanged();
    Q_EMIT iconIndexChanged();
    Q_EMIT amountsChanged();
    Q_EMIT dateChanged();
    Q_EMIT hintChanged();
    Q_EMIT errorsChanged();
}

QString GoalForm::title() const
{
    return editing() ? QStringLiteral("Edit goal") : QStringLiteral("New savings goal");
}

QString GoalForm::submitLabel() const
{
    return editing() ? QStringLiteral("Save changes") : QStringLiteral("Create goal");
}

QString GoalForm::targetLabel() const
{
    return QStringLiteral("Amount needed (") + m_currency + QLatin1Char(')');
}

QString GoalForm::currencySymbol() const
{
    return Currencies::isSupported(m_currency) ? Currencies::info(m_currency).symbol : QString();
}

bool GoalForm::decimals() const
{
    return Currencies::isSupported(m_currency) && Currencies::info(m_currency).digits > 0;
}

QVariantList GoalForm::iconChoices()
{
    QVariantList list;
    for (const GoalIcons::Entry &entry : GoalIcons::all())
        list.append(QVariantMap{{QStringLiteral("icon"), entry.icon}, {QStringLiteral("label"), entry.label}});
    return list;
}

void GoalForm::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    Q_EMIT nameChanged();
    Q_EMIT errorsChanged();
}

QString GoalForm::nameError() const
{
    // No message before a save is tried.
    if (!m_tried)
        return {};
    const QString trimmed = m_name.trimmed();
    if (trimmed.isEmpty())
        return QStringLiteral("Give the goal a name");
    // The limit is checked on the trimmed name, the text save() stores.
    if (trimmed.size() > kNameLimit)
        return QStringLiteral("Keep it under 60 characters");
    return {};
}

void GoalForm::setIconIndex(int index)
{
    // Clamped before comparing, so -3 becomes 0 and emits only if the icon was not already 0.
    index = std::clamp(index, 0, int(GoalIcons::all().size()) - 1);
    if (m_icon == index)
        return;
    m_icon = index;
    Q_EMIT iconIndexChanged();
}

std::optional<qint64> GoalForm::target() const
{
    if (!Currencies::isSupported(m_currency))
        return std::nullopt;
    // The target is read as an expression. nullopt when the currency is unsupported or the text
    // does not parse.
    return Money::parseExpressionMinor(m_targetText.trimmed(), m_currency);
}

std::optional<qint64> GoalForm::saved() const
{
    const QString text = m_savedText.trimmed();
    // An empty saved field counts as 0, which is valid; only non-empty text has to parse.
    if (text.isEmpty())
        return 0;
    if (!Currencies::isSupported(m_currency))
        return std::nullopt;
    return Money::parseExpressionMinor(text, m_currency);
}

void GoalForm::setTargetText(const QString &text)
{
    if (m_targetText == text)
        return;
    m_targetText = text;
    Q_EMIT amountsChanged();
    Q_EMIT hintChanged();
    Q_EMIT errorsChanged();
}

QString GoalForm::targetError() const
{
    return m_tried && !target() ? QStringLiteral("Enter the amount you need") : QString();
}

void GoalForm::setSavedText(const QString &text)
{
    if (m_savedText == text)
        return;
    m_savedText = text;
    Q_EMIT amountsChanged();
    Q_EMIT hintChanged();
    Q_EMIT errorsChanged();
}

QString GoalForm::savedError() const
{
    return m_tried && !saved() ? QStringLiteral("Enter a positive amount, or leave it empty") : QString();
}

void GoalForm::setDate(const QDate &date)
{
    if (m_date == date)
        return;
    m_date = date;
    Q_EMIT dateChanged();
    Q_EMIT hintChanged();
}

void GoalForm::clearDate()
{
    setDate({});
}

QString GoalForm::dateButtonText() const
{
    return m_date.isValid() ? QStringLiteral("By ") + goalDateText(m_date) : QStringLiteral("Add a target date");
}

QDate GoalForm::pickerDate() const
{
    // The picker opens on the chosen date, or six months from today when there is none.
    return m_date.isValid() ? m_date : today().addMonths(6);
}

QDate GoalForm::maximumDate() const
{
    // The latest date is 1 January, fifty years on.
    return QDate(today().year() + 50, 1, 1);
}

QString GoalForm::hint() const
{
    // The status line is built from a throwaway goal of the typed values. A saved text that does
    // not parse counts as 0 here rather than hiding the hint.
    const auto t = target();
    if (!t)
        return {};
    Goal goal;
    goal.targetMinor = *t;
    goal.savedMinor = saved().value_or(0);
    goal.currency = m_currency;
    if (m_date.isValid())
        goal.targetDate = m_date;
    return goalStatusLine(goal, AppClock::localNow(this, m_store ? &m_store->clock() : nullptr));
}

bool GoalForm::save()
{
    // Setting m_tried before the checks makes them report. errorsChanged lets the sheet show the
    // messages even when the save goes no further.
    m_tried = true;
    Q_EMIT errorsChanged();
    if (!m_store || !nameError().isEmpty() || !targetError().isEmpty() || !savedError().isEmpty())
        return false;
    Goal goal;
    // An edit starts from the stored goal, so id, wallet and currency keep their values. A goal
    // removed meanwhile makes the save fail.
    if (editing()) {
        const auto existing = m_store->goalById(m_goalId);
        if (!existing)
            return false;
        goal = *existing;
    } else {
        // A new goal needs an active wallet to belong to.
        if (!m_store->hasWallet())
            return false;
        goal.id = newUuid();
        goal.walletId = m_store->activeWalletId();
        goal.currency = m_currency;
    }
    goal.name = m_name.trimmed();
    // target() and saved() hold values here: their error texts were empty, and those are non-empty
    // whenever the parse fails once m_tried is set.
    goal.targetMinor = *target();
    goal.savedMinor = *saved();
    goal.icon = m_icon;
    // An invalid date is stored as no date.
    goal.targetDate = m_date.isValid() ? std::optional<QDate>(m_date) : std::nullopt;
    m_store->saveGoal(goal);
    return true;
}
