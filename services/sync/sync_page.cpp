// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/sync_page.h"

#include "records/record_json.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {
using Kind = FlatJsonObject::Kind;
} // namespace

SyncPage SyncPage::fromJsonText(const QByteArray &body)
{
    const QString text = QString::fromUtf8(body);
    // Reads the answer token by token, and hands record lists to the records' own reader.
    JsonReader reader(text);
    SyncPage page;
    if (!reader.beginObject())
        throw RecordError("the answer is not a JSON object");
    QString key;
    while (reader.nextKey(key)) {
        // The kind is checked before reading, so a known list name whose value is not an array
        // falls to the else branch, is skipped, and leaves that list empty.
        const std::optional<Kind> kind = reader.peekKind();
        const bool list = kind == Kind::array;
        if (list && key == QLatin1String("wallets")) {
            page.wallets = RecordJson::readArray<Wallet>(reader, "wallets");
        } else if (list && key == QLatin1String("transactions")) {
            page.transactions = RecordJson::readArray<Transaction>(reader, "transactions");
        } else if (list && key == QLatin1String("budgets")) {
            page.budgets = RecordJson::readArray<Budget>(reader, "budgets");
        } else if (list && key == QLatin1String("goals")) {
            page.goals = RecordJson::readArray<Goal>(reader, "goals");
        } else {
            FlatJsonObject::Member value;
            // A value that cannot be read stops the loop; the check after it then reports the
            // reader's error.
            if (!reader.readValue(value.kind, value.raw, value.escaped))
                break;
            if (key == QLatin1String("cursor"))
                page.cursor = value.kind == Kind::string ? std::optional<QString>(FlatJsonObject::text(value)) : std::nullopt;
            else if (key == QLatin1String("hasMore"))
                page.hasMore = value.raw == QLatin1String("true");
            else if (key == QLatin1String("rejected") && value.kind == Kind::array) {
                // The array's raw text is parsed again just to count it and write it compactly for
                // the log line.
                const QJsonArray items = QJsonDocument::fromJson(value.raw.toUtf8()).array();
                page.rejectedCount = items.size();
                page.rejected = QJsonDocument(items).toJson(QJsonDocument::Compact);
            }
        }
    }
    // atEnd() catches text that follows the closing brace of an object that was otherwise valid.
    if (reader.failed() || !reader.atEnd())
        throw RecordError("the answer is not valid JSON: "
                          + (reader.failed() ? reader.error().toStdString() : std::string("text after the object")));
    return page;
}
