// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell_controller.h"

#include "app_services/app_services.h"
#include "context/app_context.h"
#include "finance/finance_store.h"

#include <QFile>
#include <QQmlEngine>

#include <algorithm>

namespace {

// Checked at run time by settingsPage(), so the shell works whether or not this page is compiled
// into the resources.
const QString kSettingsPage = QStringLiteral("qrc:/qt/qml/Kovani/features/settings/SettingsPage.qml");

// Flattens one add option into the map QML reads. The keys are the struct's field names, and the
// choice goes in as its enum value.
QVariantMap toMap(const ShellController::AddOption &option)
{
    return {{QStringLiteral("choice"), option.choice}, {QStringLiteral("label"), option.label},
            {QStringLiteral("detail"), option.detail}, {QStringLiteral("icon"), option.icon},
            {QStringLiteral("tone"), option.tone},     {QStringLiteral("color"), option.color}};
}

} // namespace

// The order of this table is the section index: goTo() bounds-checks against it, and kHome (0) and
// kReports (3) must keep pointing at Home and Reports.
const std::array<ShellController::Section, 4> &ShellController::sectionTable()
{
    // The outlined and filled fonts draw the same glyph name as outline and solid.
    static const std::array<Section, 4> table{{
        {QStringLiteral("Home"), QStringLiteral("space_dashboard"), QStringLiteral("space_dashboard")},
        {QStringLiteral("Activity"), QStringLiteral("receipt_long"), QStringLiteral("receipt_long")},
        {QStringLiteral("Budgets"), QStringLiteral("pie_chart"), QStringLiteral("pie_chart")},
        {QStringLiteral("Reports"), QStringLiteral("bar_chart"), QStringLiteral("bar_chart")},
    }};
    return table;
}

const std::array<ShellController::AddOption, 5> &ShellController::addOptions()
{
    // Each entry sits at the index of its own AddChoice value, because messageChoice() reads
    // addOptions()[Message] directly. Investment has no tone role and uses a fixed colour instead.
    static const std::array<AddOption, 5> options{{
        {Expense, QStringLiteral("Expense"), QString(), QStringLiteral("remove"), QStringLiteral("expense"), QString()},
        {Income, QStringLiteral("Income"), QString(), QStringLiteral("add"), QStringLiteral("income"), QString()},
        {Refund, QStringLiteral("Refund"), QString(), QStringLiteral("undo"), QStringLiteral("refund"), QString()},
        {Investment, QStringLiteral("Investment"), QString(), QStringLiteral("savings"), QString(),
         QStringLiteral("#059669")},
        {Message, QStringLiteral("From a bank message"), QStringLiteral("Paste the SMS; Kovani fills in the rest"),
         QStringLiteral("sms"), QStringLiteral("primary"), QString()},
    }};
    return options;
}

// Expense, Income and Refund open a new record of the same type. Investment opens an expense
// preset to the "investments" category. Message opens the import sheet.
ShellController::AddTarget ShellController::targetFor(AddChoice choice)
{
    switch (choice) {
    case Expense:
        return {false, TransactionType::expense, QString()};
    case Income:
        return {false, TransactionType::income, QString()};
    case Refund:
        return {false, TransactionType::refund, QString()};
    case Investment:
        return {false, TransactionType::expense, QStringLiteral("investments")};
    case Message:
        break;
    }
    // Reached for Message and also for any value outside the enum.
    return {true, TransactionType::expense, QString()};
}

QVariantMap ShellController::addTarget(int choice) const
{
    // Clamping lets any integer from QML get a target: 7 becomes Message (4) and -2 becomes
    // Expense (0). openAddChoice(), by contrast, ignores such values.
    const AddTarget target = targetFor(static_cast<AddChoice>(std::clamp(choice, int(Expense), int(Message))));
    return {{QStringLiteral("importMessage"), target.importMessage},
            {QStringLiteral("initialType"), static_cast<int>(target.type)},
            {QStringLiteral("initialCategoryId"), target.categoryId}};
}

ShellController::ShellController(QObject *parent) : QObject(parent) {}

void ShellController::componentComplete()
{
    // When the engine carries no AppContext, no store is attached and walletName stays empty.
    if (AppContext *context = AppContext::of(qmlEngine(this)))
        attach(&context->services().store());
}

void ShellController::attach(FinanceStore *store)
{
    // Drops every connection from the old store, so its changes stop reaching this controller.
    if (m_store)
        disconnect(m_store, nullptr, this, nullptr);
    m_store = store;
    if (m_store)
        connect(m_store, &FinanceStore::changed, this, &ShellController::walletChanged);
    // Emitted even when the store is null or unchanged, so QML always re-reads walletName.
    Q_EMIT walletChanged();
}

QVariantList ShellController::sections() const
{
    QVariantList out;
    for (const Section &section : sectionTable()) {
        out << QVariantMap{{QStringLiteral("label"), section.label},
                           {QStringLiteral("icon"), section.icon},
                           {QStringLiteral("selectedIcon"), section.selectedIcon}};
    }
    return out;
}

void ShellController::goTo(int index)
{
    // The current index is ignored too, so a repeat call emits nothing.
    if (index < 0 || index >= int(sectionTable().size()) || index == m_index)
        return;
    m_index = index;
    Q_EMIT indexChanged();
    // contentRightGap depends on the index as well as on the width.
    Q_EMIT layoutChanged();
}

void ShellController::setWidth(qreal width)
{
    if (qFuzzyCompare(width, m_width))
        return;
    const bool wasWide = wide();
    m_width = width;
    Q_EMIT widthChanged();
    // Only crossing kWideFrom changes wide: going from 830 to 850 emits wideChanged and
    // layoutChanged, while going from 900 to 1000 emits only widthChanged.
    if (wasWide != wide()) {
        Q_EMIT wideChanged();
        Q_EMIT layoutChanged();
    }
}

qreal ShellController::contentRightGap() const
{
    // For example, a wide window on Budgets (index 2) gives 80, while Home or a narrow window
    // gives 0.
    return wide() && m_index != kHome ? kAddButtonGap : 0;
}

QVariantMap ShellController::messageChoice() const
{
    return toMap(addOptions()[Message]);
}

QVariantList ShellController::tileChoices() const
{
    QVariantList out;
    for (const AddOption &option : addOptions()) {
        // The four tiles in menu order; the bank-message row is offered separately through
        // messageChoice.
        if (option.choice != Message)
            out << toMap(option);
    }
    return out;
}

QString ShellController::walletName() const
{
    if (!m_store)
        return QString();
    const std::optional<Wallet> wallet = m_store->activeWallet();
    // Empty when no store is attached or the store has no active wallet.
    return wallet ? wallet->name : QString();
}

QUrl ShellController::settingsPage() const
{
    const QUrl page(kSettingsPage);
    // The qrc URL's path "/qt/qml/…" prefixed with ':' is the resource path QFile can test. A
    // missing page gives an empty URL.
    return QFile::exists(QLatin1Char(':') + page.path()) ? page : QUrl();
}

void ShellController::openAddChoice(int choice)
{
    // Out-of-range choices are dropped here, unlike addTarget(), which clamps them.
    if (choice < Expense || choice > Message)
        return;
    Q_EMIT addChoiceRequested(static_cast<AddChoice>(choice));
}

void ShellController::openReports(const QVariant &request)
{
    // The request is stored and announced before the switch, so Reports holds the new request when
    // it appears. When Reports is already showing, goTo() does nothing, but the changed request is
    // still signalled.
    m_reportsRequest = request;
    Q_EMIT reportsRequestChanged();
    goTo(kReports);
}
