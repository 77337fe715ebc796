// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "finance/record_list.h"
#include "persistence/preference_store.h"
#include "records/record_error.h"
#include "records/record_json.h"

#include <QDebug>
#include <QStringDecoder>

#include <algorithm>
#include <deque>
#include <future>
#include <thread>

// Reads one stored list of the ledger, one row per record. Decoding the records costs more
// than reading their rows, so rows go in batches to other threads while the next are read;
// the records come back in row order. A row that cannot be read as a record stays out of
// the list and is named in the unreadable ones; the rest of the list loads.
namespace ListReader {

struct Unreadable
{
    qint64 position = 0;
    QString reason;
};

template<typename Record>
struct Batch
{
    QByteArray bytes;      // the rows' texts one after another
    QList<qsizetype> ends; // where each row's text ends in `bytes`
    QList<qint64> positions;
    QList<Record> records;
    QList<qint64> kept; // the positions of `records`
    QList<Unreadable> unreadable;

    [[nodiscard]] qsizetype size() const { return positions.size(); }
    void add(qint64 position, QByteArrayView text)
    {
        bytes.append(text.data(), text.size());
        ends.append(bytes.size());
        positions.append(position);
    }
};

template<typename Record>
void decode(Batch<Record> &batch, QLatin1StringView list, SharedTextPool &texts)
{
    // Equal texts of many records (wallet ids, currencies, categories, merchants) share one
    // buffer across the whole list, whichever batch they came in.
    SharedTexts sharedTexts(&texts);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text;
    FlatJsonObject object;
    batch.records.reserve(batch.size());
    batch.kept.reserve(batch.size());
    qsizetype start = 0;
    for (qsizetype i = 0; i < batch.size(); ++i) {
        const QByteArrayView utf8(batch.bytes.constData() + start, batch.ends.at(i) - start);
        start = batch.ends.at(i);
        text.resize(utf8.size());
        text.truncate(qsizetype(decoder.appendToBuffer(text.data(), utf8) - text.constData()));
        try {
            batch.records.append(RecordJson::fromText<Record>(text, object));
            batch.kept.append(batch.positions.at(i));
        } catch (const RecordError &e) {
            const QString reason = QString::fromStdString(e.what());
            qWarning().noquote() << "FinanceStore: the record at row" << batch.positions.at(i) << "of" << list
                                 << "could not be read (" + reason + "); it is left out and kept aside";
            batch.unreadable.append({batch.positions.at(i), reason});
        }
    }
    batch.bytes = {};
    batch.ends = {};
}

struct Result
{
    bool read = false;
    qint64 lastPosition = 0;
    QList<Unreadable> unreadable;
};

// Reads `list` from `prefs` into `out`. False, with `error` set, when the rows could not be read.
template<typename Record>
Result read(const PreferenceStore &prefs, QLatin1StringView list, RecordList<Record> &out, QString *error)
{
    constexpr qsizetype kBatchRows = 2048;
    const unsigned helpers = std::max(1u, std::thread::hardware_concurrency()) - 1;
    Result result;
    SharedTextPool texts; // outlives every batch: all are collected before it goes
    QList<Record> records;
    QList<qint64> positions;
    std::deque<std::future<Batch<Record>>> pending;
    const auto collect = [&](Batch<Record> batch) {
        records.append(std::move(batch.records));
        positions.append(batch.kept);
        result.unreadable.append(batch.unreadable);
    };
    const auto collectFirst = [&] {
        collect(pending.front().get());
        pending.pop_front();
    };
    Batch<Record> batch;
    const auto send = [&] {
        if (helpers == 0) {
            decode(batch, list, texts);
            collect(std::move(batch));
        } else {
            // A bounded number in flight: rows waiting to be decoded are held as text.
            if (pending.size() >= 2 * helpers)
                collectFirst();
            pending.push_back(std::async(std::launch::async, [b = std::move(batch), list, &texts]() mutable {
                decode(b, list, texts);
                return std::move(b);
            }));
        }
        batch = {};
    };
    result.read = prefs.readRows(QString(list), [&](qint64 position, QByteArrayView text) {
        result.lastPosition = std::max(result.lastPosition, position);
        batch.add(position, text);
        if (batch.size() == kBatchRows)
            send();
    }, error);
    if (batch.size() > 0)
        send();
    while (!pending.empty())
        collectFirst();
    out.load(std::move(records), std::move(positions), result.lastPosition);
    return result;
}

} // namespace ListReader
