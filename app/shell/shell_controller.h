// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app_export.h"
#include "records/transaction_type.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <array>

class FinanceStore;

// The main window's decisions: which section is shown, whether the window is wide enough for
// the side rail, the add menu's choices and what each opens, and the request that opens Reports
// on a given view.
class KOVANI_APP_EXPORT ShellController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QVariantList sections READ sections CONSTANT)
    Q_PROPERTY(int index READ index WRITE goTo NOTIFY indexChanged)
    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY widthChanged)
    Q_PROPERTY(bool wide READ wide NOTIFY wideChanged)
    Q_PROPERTY(qreal contentRightGap READ contentRightGap NOTIFY layoutChanged)
    Q_PROPERTY(QVariantMap messageChoice READ messageChoice CONSTANT)
    Q_PROPERTY(QVariantList tileChoices READ tileChoices CONSTANT)
    Q_PROPERTY(QVariant reportsRequest READ reportsRequest NOTIFY reportsRequestChanged)
    Q_PROPERTY(QString walletName READ walletName NOTIFY walletChanged)
    Q_PROPERTY(QUrl settingsPage READ settingsPage CONSTANT)

public:
    enum AddChoice { Expense, Income, Refund, Investment, Message };
    Q_ENUM(AddChoice)

    // From this width on the sections sit in a side rail; below it in a bottom bar.
    static constexpr qreal kWideFrom = 840;
    // Sections other than Home leave this much room on their right for the floating add button.
    static constexpr qreal kAddButtonGap = 80;
    static constexpr int kHome = 0;
    static constexpr int kReports = 3;

    struct Section
    {
        QString label;
        QString icon;         // outlined glyph while not selected
        QString selectedIcon; // filled glyph while selected
    };
    [[nodiscard]] static const std::array<Section, 4> &sectionTable();

    struct AddOption
    {
        AddChoice choice;
        QString label;
        QString detail; // a second line, where the row has room for one
        QString icon;
        QString tone;  // the theme colour role it is drawn in
        QString color; // a fixed colour instead of the role, or empty
    };
    // Every choice in menu order: the four tiles, then the bank-message row.
    [[nodiscard]] static const std::array<AddOption, 5> &addOptions();

    // What a choice opens: the message import sheet, or the transaction sheet for a new record
    // of `type`, preset to `categoryId` when that is not empty.
    struct AddTarget
    {
        bool importMessage = false;
        TransactionType type = TransactionType::expense;
        QString categoryId;
        bool operator==(const AddTarget &) const = default;
    };
    [[nodiscard]] static AddTarget targetFor(AddChoice choice);

    explicit ShellController(QObject *parent = nullptr);

    // Follows the active wallet of `store`; the engine's ledger when created from QML.
    void attach(FinanceStore *store);

    [[nodiscard]] QVariantList sections() const;
    [[nodiscard]] int index() const { return m_index; }
    // Out-of-range indexes are ignored.
    Q_INVOKABLE void goTo(int index);
    [[nodiscard]] qreal width() const { return m_width; }
    void setWidth(qreal width);
    [[nodiscard]] bool wide() const { return isWide(m_width); }
    [[nodiscard]] static bool isWide(qreal width) { return width >= kWideFrom; }
    [[nodiscard]] qreal contentRightGap() const;
    [[nodiscard]] QVariantMap messageChoice() const;
    [[nodiscard]] QVariantList tileChoices() const;
    [[nodiscard]] QVariant reportsRequest() const { return m_reportsRequest; }
    [[nodiscard]] QString walletName() const;
    // The settings page once the module carries one; empty until then.
    [[nodiscard]] QUrl settingsPage() const;

    // The one way in for every add-menu choice.
    Q_INVOKABLE void openAddChoice(int choice);
    // targetFor() as QML reads it: {importMessage, initialType (a TransactionType as int), initialCategoryId}.
    Q_INVOKABLE QVariantMap addTarget(int choice) const;
    // Hands the request to the Reports section and shows it.
    Q_INVOKABLE void openReports(const QVariant &request);

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void indexChanged();
    void widthChanged();
    void wideChanged();
    void layoutChanged();
    void reportsRequestChanged();
    void walletChanged();
    // The transaction and message-import sheets are not part of the app yet: for now a choice
    // only announces what it would open, and the sheets will listen here once they exist.
    void addChoiceRequested(ShellController::AddChoice choice);

private:
    int m_index = kHome;
    qreal m_width = 0;
    QVariant m_reportsRequest;
    QPointer<FinanceStore> m_store;
};
