// SPDX-License-Identifier: GPL-3.0-or-later
// Change numbers of one account become visible in order, even while pushes run concurrently:
// a reader that follows the cursor never skips a change that commits later.
#include "server_harness.h"

#include <QThread>

#include <atomic>
#include <gtest/gtest.h>

namespace {

class ChangeOrderTest : public ::testing::TestWithParam<QString>
{
};

// Two threads each push 60 batches of three records with distinct ids while this thread follows
// the cursor; the total seen must be exactly 360, so a skipped change shows up as a shortfall.
TEST_P(ChangeOrderTest, ConcurrentPushesNeverLetACursorSkipAChange)
{
    QTemporaryDir dir;
    std::unique_ptr<SqlServerStorage> storage = openEmptyStorage(GetParam(), dir);
    const qint64 account = *storage->createAccount("o@example.com", "O", "hash", 0);
    constexpr int kWriters = 2;
    constexpr int kPushes = 60;
    // Counts writers still pushing; the main thread keeps reading until it reaches zero.
    std::atomic<int> running{kWriters};
    QList<QThread *> writers;
    for (int w = 0; w < kWriters; ++w) {
        writers.append(QThread::create([&, w] {
            for (int i = 0; i < kPushes; ++i) {
                QList<StoredRecord> batch;
                for (int j = 0; j < 3; ++j) {
                    StoredRecord r;
                    r.kind = "transaction";
                    r.recordId = QStringLiteral("w%1-%2-%3").arg(w).arg(i).arg(j);
                    r.updatedUs = 1;
                    r.walletId = "w";
                    r.body = "{}";
                    batch.append(r);
                }
                storage->applyPush(account, batch);
            }
            --running;
        }));
        writers.last()->start();
    }
    qint64 cursor = 0;
    int seen = 0;
    // Reads up to 500 changes after the cursor, adds them to the count and moves the cursor; the
    // return value tells whether the page had any records.
    auto follow = [&] {
        const RecordPage page = storage->changesSince(account, cursor, 500);
        seen += static_cast<int>(page.records.size());
        cursor = page.cursor;
        return !page.records.isEmpty();
    };
    while (running > 0)
        follow();
    // Once the threads have ended, the loop below drains what is left until a page comes back
    // empty.
    for (QThread *t : writers) {
        t->wait();
        delete t;
    }
    while (follow()) {
    }
    EXPECT_EQ(seen, kWriters * kPushes * 3);
}

INSTANTIATE_TEST_SUITE_P(Backends, ChangeOrderTest, ::testing::ValuesIn(serverBackends().toVector()),
                         [](const auto &info) { return info.param.toStdString(); });

} // namespace
