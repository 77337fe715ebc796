// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/push_pages.h"

#include "json/json_writer.h"
#include "records/record_json.h"

namespace {
// The JSON key of each list, by its index in PushPage::lists; split() fills indices 0 to 3 in this
// same order and requestBody() writes them in it, so wallets come before the records that name
// them.
constexpr std::array<const char *, 4> kListNames{"wallets", "transactions", "budgets", "goals"};
} // namespace

QList<PushPage> PushPages::split(const FinanceStore::Push &push, qsizetype maxRecords, qsizetype maxBytes)
{
    // Starts with one empty page, so an empty push still gives one page and one request.
    QList<PushPage> pages(1);
    qsizetype records = 0;
    qsizetype bytes = 0;
    const auto add = [&](std::size_t kind, const auto &list) {
        for (const auto &r : list) {
            QByteArray text = RecordJson::toText(r).toUtf8();
            // A page closes only once it holds a record, so a record larger than maxBytes goes
            // alone on a fresh page. With maxRecords 2, the third record opens page two.
            if (records > 0 && (records == maxRecords || bytes + text.size() > maxBytes)) {
                pages.emplace_back();
                records = 0;
                bytes = 0;
            }
            ++records;
            // The extra byte counts the comma that requestBody() puts between texts.
            bytes += text.size() + 1;
            pages.last().lists[kind].append(std::move(text));
        }
    };
    add(0, push.wallets);
    add(1, push.transactions);
    add(2, push.budgets);
    add(3, push.goals);
    return pages;
}

QByteArray PushPages::requestBody(const std::optional<QString> &since, const PushPage *page)
{
    JsonWriter w;
    w.beginObject();
    w.key(QLatin1String("since"));
    if (since)
        w.value(*since);
    else
        w.null();
    // The body goes on as bytes from here, so the record texts already made by split() are pasted
    // in as they are.
    QByteArray body = w.text().toUtf8(); // "{" and "since" so far
    if (page) {
        // All four lists are written, an empty one as [], whenever a page is given.
        for (std::size_t kind = 0; kind < kListNames.size(); ++kind) {
            body += ",\"";
            body += kListNames[kind];
            body += "\":[";
            const QList<QByteArray> &texts = page->lists[kind];
            for (qsizetype i = 0; i < texts.size(); ++i) {
                if (i > 0)
                    body += ',';
                body += texts.at(i);
            }
            body += ']';
        }
    }
    // Closes the object begun above; with no page the body holds only "since".
    body += '}';
    return body;
}
