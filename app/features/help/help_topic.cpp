// SPDX-License-Identifier: GPL-3.0-or-later
#include "help_topic.h"

HelpTopic::HelpTopic(QObject *parent) : QObject(parent) {}

QString HelpTopic::title(int topic)
{
    // QML passes a plain int, so any number can arrive. Values outside Wallets, Budgets and Sync
    // fall through to an empty string.
    switch (topic) {
    case Wallets:
        return QStringLiteral("Wallets");
    case Budgets:
        return QStringLiteral("Budgets");
    case Sync:
        return QStringLiteral("Sync and offline use");
    }
    return {};
}

QString HelpTopic::body(int topic)
{
    switch (topic) {
    case Wallets:
        // Paragraphs are separated by a blank line, that is two newlines; a sheet showing this
        // text can split on that.
        return QStringLiteral(
            "A wallet is its own dashboard with one currency, for example Personal in INR and Travel in USD.\n\n"
            "Switch wallets from the top bar. Totals, budgets and reports never mix currencies. You can change "
            "a wallet’s currency from Edit wallet. Enter an exchange rate to convert its amounts, or leave 1 to "
            "keep the numbers and only change the currency.");
    case Budgets:
        return QStringLiteral(
            "Set a monthly limit for a category in the active wallet. The bar fills as you spend, turns amber "
            "at 75% and red once you pass the limit.\n\n"
            "Refunds reduce what counts as spent. Budgets are per wallet, so each currency has its own.");
    case Sync:
        return QStringLiteral(
            "Your data is saved on this device first, so Kovani works without a connection. Changes are sent "
            "to your account as soon as you’re online, and other devices signed in to the same account "
            "receive them.\n\n"
            "The cloud icon in the top bar shows the state. Tap it, or use Sync now in Settings, to sync "
            "straight away. If two devices edit the same entry, the most recent edit wins.");
    }
    // An unknown topic gets an empty body, matching title().
    return {};
}

QString HelpTopic::tooltip(int topic)
{
    const QString name = title(topic);
    // The title is lowercased: Sync gives "About sync and offline use". An unknown topic gives an
    // empty tooltip rather than a bare "About ".
    return name.isEmpty() ? QString() : QStringLiteral("About ") + name.toLower();
}
