// SPDX-License-Identifier: GPL-3.0-or-later
#include "help_faq.h"

#include <QVariantMap>

HelpFaq::HelpFaq(QObject *parent) : QObject(parent) {}

const QList<HelpSection> &HelpFaq::sections()
{
    // The table is a function-local static, built on the first call and shared by reference with
    // every caller after that. Its order is the order of the Help page. Each section is given as a
    // title, an icon name, then question-and-answer pairs.
    static const QList<HelpSection> all{
        {QStringLiteral("Getting started"),
         QStringLiteral("flag"),
         {{QStringLiteral("How do I add a transaction?"),
           QStringLiteral("Tap the gold + button in the middle of the bottom bar, choose Expense, Income or Refund, "
                          "enter the amount and a merchant, pick a category and save. On the Home screen you can "
                          "also use the three quick buttons.")},
          {QStringLiteral("How do I edit or delete a transaction?"),
           QStringLiteral("Open the Activity tab and tap a transaction to edit it. Swipe it away to delete; an Undo "
                          "button appears for a few seconds.")},
          {QStringLiteral("What do the period tabs on Home do?"),
           QStringLiteral("Today, This week, This month and Last month change the period used by the summary card "
                          "and the spending chart.")}}},
        {QStringLiteral("Wallets and currencies"),
         QStringLiteral("account_balance_wallet"),
         {{QStringLiteral("What is a wallet?"),
           QStringLiteral("Each wallet is its own dashboard with one currency. Switch between them with the pills "
                          "at the top of the screen.")},
          {QStringLiteral("How do I track a second currency?"),
           QStringLiteral("Tap the + pill next to your wallets (or Add under Wallets in Settings), name the wallet "
                          "and choose its currency. Transactions you add while it is active are in that currency.")},
          {QStringLiteral("Is there a combined total across wallets?"),
           QStringLiteral("Not yet. Totals are shown per wallet so currencies are never mixed.")}}},
        {QStringLiteral("Sync and offline"),
         QStringLiteral("cloud_sync"),
         {{QStringLiteral("Does Kovani work offline?"),
           QStringLiteral("Yes. Everything is saved on your device first and sent to your account when you’re back "
                          "online.")},
          {QStringLiteral("How do I use Kovani on another device?"),
           QStringLiteral("Install it there and sign in with the same email and password. Your wallets and "
                          "transactions download automatically.")},
          {QStringLiteral("The cloud icon shows a problem."),
           QStringLiteral("Tap it to retry. If it says offline, your changes are safe on this device and will sync "
                          "later. Persistent problems: contact support with the details shown under Settings.")}}},
        {QStringLiteral("Account and security"),
         QStringLiteral("shield_person"),
         {{QStringLiteral("I forgot my password."),
           QStringLiteral("On the sign-in screen tap Forgot password?, enter your email, then enter the code we send "
                          "you with a new password. You’ll be signed out on all devices afterwards.")},
          {QStringLiteral("How do I change my password or name?"),
           QStringLiteral("Open the profile picture at the top left, then Account & settings.")},
          {QStringLiteral("How do I delete my account?"),
           QStringLiteral("Settings, then Delete my account. You’ll be asked for your password. Your profile, "
                          "wallets and transactions are erased immediately and permanently, on our servers and on "
                          "this device.")},
          {QStringLiteral("Who can see my data?"),
           QStringLiteral("Only you. Your data is stored in your account on Morvel Labs servers and is never sold "
                          "or shared. Read the privacy policy for details.")}}},
    };
    // The reference stays valid for the rest of the program, because the list is static and never
    // changed.
    return all;
}

QVariantList HelpFaq::sectionsForQml() const
{
    // Each call rebuilds the QML form from the static table. Sections become maps with title, icon
    // and questions, and each question becomes a map with question and answer. The property is
    // CONSTANT because the table never changes.
    QVariantList out;
    for (const HelpSection &section : sections()) {
        QVariantList questions;
        for (const HelpQuestion &q : section.questions)
            questions.append(QVariantMap{{QStringLiteral("question"), q.question}, {QStringLiteral("answer"), q.answer}});
        out.append(QVariantMap{{QStringLiteral("title"), section.title},
                               {QStringLiteral("icon"), section.icon},
                               {QStringLiteral("questions"), questions}});
    }
    return out;
}

QString HelpFaq::versionLine(const QString &version, const QString &flavour)
{
    // Both arguments are filled in one pass by the two-argument arg(), so a version string that
    // happens to contain %2 is not substituted again. Version 0.1.0 with flavour production gives
    // the example in the header.
    return QStringLiteral("When you write to us, include the version: Kovani %1 (%2).").arg(version, flavour);
}
