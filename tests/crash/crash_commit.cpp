// SPDX-License-Identifier: GPL-3.0-or-later
#include "crash_commit.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
const QString Cursor = QStringLiteral("kovani.syncCursor");
const QString Wallet = QStringLiteral("kovani.activeWallet");

QString transactionsText(qint64 k, int records)
{
    QJsonArray list;
    for (int i = 0; i < records; ++i) {
        list.append(QJsonObject{
            {QStringLiteral("id"), QStringLiteral("tx-%1-%2").arg(k).arg(i)},
            {QStringLiteral("commit"), QString::number(k)},
            {QStringLiteral("note"), QStringLiteral("%1 paid at the corner shop for groceries, bread and tea").arg(i)},
            {QStringLiteral("merchant"), QStringLiteral("Corner Shop %1").arg(i % 17)},
        });
    }
    return QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact));
}

QString describe(const std::optional<PreferenceValue> &value)
{
    if (!value)
        return QStringLiteral("<missing>");
    if (const auto *text = std::get_if<QString>(&*value))
        return text->size() > 60 ? text->left(60) + QStringLiteral("...") : *text;
    if (const auto *flag = std::get_if<bool>(&*value))
        return *flag ? QStringLiteral("true") : QStringLiteral("false");
    if (const auto *number = std::get_if<qint64>(&*value))
        return QString::number(*number);
    return std::get<QStringList>(*value).join(QLatin1Char(','));
}
} // namespace

PreferenceBatch crashCommit(qint64 k, int records)
{
    PreferenceBatch batch;
    batch.set(QStringLiteral("kovani.transactions.v2"), transactionsText(k, records));
    batch.set(Cursor, QString::number(k));
    batch.set(QStringLiteral("kovani.lastPushAt"), QString::number(k));
    batch.set(QStringLiteral("crash.number"), k);
    batch.set(QStringLiteral("crash.even"), k % 2 == 0);
    batch.set(QStringLiteral("crash.tags"), QStringList{QStringLiteral("commit"), QString::number(k)});
    if (k % 2 == 0)
        batch.set(Wallet, QStringLiteral("wallet-%1").arg(k));
    else
        batch.remove(Wallet);
    return batch;
}

CrashState readCrashState(const PreferenceStore &store, int records)
{
    CrashState state;
    const std::optional<QString> cursor = store.text(Cursor);
    if (cursor) {
        bool ok = false;
        state.k = cursor->toLongLong(&ok);
        if (!ok || state.k < 1) {
            state.problem = QStringLiteral("the cursor \"%1\" is not a commit number").arg(*cursor);
            return state;
        }
    }
    QStringList problems;
    if (state.k == 0) {
        // Before the first commit nothing of any commit may be there.
        const PreferenceBatch first = crashCommit(1, records);
        for (const PreferenceBatch::Write &write : first.writes()) {
            if (store.value(write.key))
                problems.append(QStringLiteral("%1 is stored before any commit").arg(write.key));
        }
    } else {
        const PreferenceBatch expected = crashCommit(state.k, records);
        for (const PreferenceBatch::Write &write : expected.writes()) {
            const std::optional<PreferenceValue> stored = store.value(write.key);
            if (stored != write.value)
                problems.append(QStringLiteral("%1 is %2, commit %3 wrote %4")
                                    .arg(write.key, describe(stored), QString::number(state.k), describe(write.value)));
        }
    }
    state.problem = problems.join(QStringLiteral("; "));
    return state;
}
