// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/budget.h"
#include "records/goal.h"
#include "records/record_error.h"
#include "records/record_json.h"
#include "records/transaction.h"
#include "records/user_profile.h"
#include "records/wallet.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

// Invalid JSON text yields an empty object, because QJsonDocument::fromJson then returns a null
// document whose object() is empty.
QJsonObject object(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

TEST(TransactionJson, WritesKeysInOrderAndFillsOldRecords)
{
    // A record in the old form: note, createdAt, updatedAt and deleted are all absent.
    const Transaction t = Transaction::fromJson(object(
        R"({"id":"t1","walletId":"w1","type":"refund","amountMinor":1250,"currency":"INR",)"
        R"("categoryId":"food","merchant":"Caf\u00e9 \"A\"","occurredAt":"2025-03-04T05:06:07.123Z"})"));
    EXPECT_EQ(t.note, QString());
    EXPECT_FALSE(t.createdAt);
    EXPECT_FALSE(t.updatedAt);
    EXPECT_FALSE(t.deleted);
    EXPECT_EQ(RecordJson::toText(t),
              QStringLiteral(R"({"id":"t1","walletId":"w1","type":"refund","amountMinor":1250,"currency":"INR",)"
                             R"("categoryId":"food","merchant":"Café \"A\"","occurredAt":"2025-03-04T05:06:07.123Z",)"
                             R"("note":"","createdAt":null,"updatedAt":"2025-03-04T05:06:07.123Z","deleted":false})"));
}

TEST(TransactionJson, RoundTripsEveryField)
{
    // Every field is given a non-default value: control characters and a backslash in the texts,
    // and an occurredAt with microsecond precision.
    Transaction t;
    t.id = QStringLiteral("t1");
    t.walletId = QStringLiteral("w1");
    t.type = TransactionType::income;
    t.amountMinor = 9007199254740000;
    t.currency = QStringLiteral("JPY");
    t.categoryId = QStringLiteral("salary");
    t.merchant = QStringLiteral("Acme\n\t\x01");
    t.occurredAt = Instant::fromMicroseconds(1'700'000'000'123'456);
    t.note = QStringLiteral("line\\two");
    t.createdAt = Instant::fromMilliseconds(1'600'000'000'000);
    t.updatedAt = Instant::fromMilliseconds(1'700'000'000'999);
    t.deleted = true;
    const Transaction back = Transaction::fromJson(t.toJson());
    // The texts must match, and occurredAt is also compared as a value, so its microseconds
    // survive the round trip through JSON.
    EXPECT_EQ(RecordJson::toText(back), RecordJson::toText(t));
    EXPECT_EQ(back.merchant, t.merchant);
    EXPECT_EQ(back.occurredAt, t.occurredAt);
}

TEST(TransactionJson, MapsLegacyCategoryIds)
{
    // base stops inside the categoryId string, so each stored id is appended followed by a closing
    // quote and brace.
    const char *base = R"({"id":"t","walletId":"w","type":"income","amountMinor":1,"currency":"INR",)"
                       R"("merchant":"m","occurredAt":"2025-01-01T00:00:00Z","categoryId":")";
    // Two older income ids are mapped to current ones on reading, while a current id such as food
    // passes through unchanged.
    for (const auto &[stored, read] : {std::pair{"investment_income", "investments"}, {"other_income", "other"},
                                       {"food", "food"}}) {
        const QByteArray json = QByteArray(base) + stored + "\"}";
        EXPECT_EQ(Transaction::fromJson(object(json.constData())).categoryId, QLatin1String(read));
    }
}

TEST(TransactionJson, RefusesMissingOrWrongRequiredFields)
{
    // The baseline must be accepted. Each broken row below then changes exactly one key of it.
    const QJsonObject good = object(
        R"({"id":"t","walletId":"w","type":"expense","amountMinor":1,"currency":"INR","categoryId":"food",)"
        R"("merchant":"m","occurredAt":"2025-01-01T00:00:00Z"})");
    ASSERT_NO_THROW((void)Transaction::fromJson(good));
    // A default QJsonValue is Undefined and means the key is removed. Other values replace the
    // key. An amount given as a string or as a fraction, a type outside the known set, an
    // unreadable timestamp (even in the optional updatedAt) and a non-boolean deleted must all be
    // refused.
    const std::vector<std::pair<const char *, QJsonValue>> broken = {
        {"id", QJsonValue()},           {"walletId", QJsonValue(QJsonValue::Null)},
        {"type", QStringLiteral("gift")}, {"amountMinor", QStringLiteral("12")},
        {"amountMinor", 12.5},          {"currency", 3},
        {"merchant", QJsonValue(QJsonValue::Null)}, {"occurredAt", QStringLiteral("soon")},
        {"updatedAt", QStringLiteral("soon")},      {"deleted", QStringLiteral("yes")},
    };
    for (const auto &[key, value] : broken) {
        QJsonObject o = good;
        // Undefined cannot be stored in a QJsonObject, so it is used here as the marker for
        // removal.
        if (value.isUndefined())
            o.remove(QLatin1String(key));
        else
            o.insert(QLatin1String(key), value);
        EXPECT_THROW((void)Transaction::fromJson(o), RecordError) << key;
    }
}

TEST(WalletJson, DefaultsAndEpochStamp)
{
    // A null colour reads as 0 and a missing sortOrder as 0. A missing updatedAt is written as the
    // Unix epoch.
    const Wallet w = Wallet::fromJson(object(R"({"id":"w","name":"Cash","currency":"USD","color":null})"));
    EXPECT_EQ(w.color, 0);
    EXPECT_EQ(w.sortOrder, 0);
    EXPECT_EQ(RecordJson::toText(w),
              QStringLiteral(R"({"id":"w","name":"Cash","currency":"USD","color":0,"sortOrder":0,)"
                             R"("updatedAt":"1970-01-01T00:00:00.000Z","deleted":false})"));
    // A wallet without a name is refused.
    EXPECT_THROW((void)Wallet::fromJson(object(R"({"id":"w","currency":"USD"})")), RecordError);
}

TEST(BudgetJson, DerivesIdAndWritesMonthOnlyWhenSet)
{
    // The stored id is ignored and rebuilt from walletId and categoryId. Budgets keep
    // investment_income as stored; the transaction mapping does not apply to them.
    const Budget every = Budget::fromJson(object(
        R"({"id":"ignored","walletId":"w","categoryId":"investment_income","monthlyLimitMinor":500000,"currency":"INR"})"));
    EXPECT_EQ(every.id(), QStringLiteral("w:investment_income"));
    EXPECT_EQ(RecordJson::toText(every),
              QStringLiteral(R"({"id":"w:investment_income","walletId":"w","categoryId":"investment_income",)"
                             R"("monthlyLimitMinor":500000,"currency":"INR","updatedAt":"1970-01-01T00:00:00.000Z","deleted":false})"));
    Budget march = every;
    march.categoryId = QStringLiteral("food");
    march.month = QStringLiteral("2025-03");
    // Once a month is set, it becomes a third part of the id.
    EXPECT_EQ(march.id(), QStringLiteral("w:food:2025-03"));
    // The month key appears only when set, between currency and updatedAt.
    EXPECT_TRUE(RecordJson::toText(march).contains(QLatin1String(R"("currency":"INR","month":"2025-03","updatedAt")")));
    // monthKey pads the year to four digits, so year 987 becomes 0987.
    EXPECT_EQ(Budget::monthKey(QDate(987, 3, 9)), QStringLiteral("0987-03"));
}

TEST(GoalJson, ReadsTargetDateLeniently)
{
    // A date-only string and a full timestamp both give the date. Any other text, null or a number
    // gives no date instead of an error. savedMinor and icon default to 0.
    const struct
    {
        const char *stored;
        std::optional<QDate> read;
    } cases[] = {{R"("2025-03-31")", QDate(2025, 3, 31)},
                 {R"("2025-03-31T00:00:00.000Z")", QDate(2025, 3, 31)},
                 {R"("next spring")", std::nullopt},
                 {R"(null)", std::nullopt},
                 {R"(20250331)", std::nullopt}};
    for (const auto &c : cases) {
        const QByteArray json = QByteArray(R"({"id":"g","walletId":"w","name":"Trip","targetMinor":100,)"
                                           R"("currency":"INR","targetDate":)")
                                + c.stored + "}";
        const Goal g = Goal::fromJson(object(json.constData()));
        EXPECT_EQ(g.targetDate, c.read) << c.stored;
        EXPECT_EQ(g.savedMinor, 0);
        EXPECT_EQ(g.icon, 0);
    }
}

TEST(Goal, DerivedFigures)
{
    Goal g;
    g.targetMinor = 100000;
    g.savedMinor = 40000;
    g.targetDate = QDate(2025, 3, 31);
    // The months from today's month to the target's month are counted inclusively: 1 March to 31
    // March is 1, and 15 January to 31 March is 3 (January, February, March). A date past the
    // target still gives 1.
    EXPECT_EQ(g.monthsLeft(QDate(2025, 3, 1)), 1);
    EXPECT_EQ(g.monthsLeft(QDate(2025, 1, 15)), 3);
    EXPECT_EQ(g.monthsLeft(QDate(2026, 1, 15)), 1); // past target
    // (100000 - 40000) / 3 months = 20000.
    EXPECT_EQ(g.monthlyNeeded(QDate(2025, 1, 15)), 20000);
    g.savedMinor = 40001;
    EXPECT_EQ(g.monthlyNeeded(QDate(2025, 1, 15)), 20000); // 59999 / 3 rounded up
    g.savedMinor = 100000;
    // Nothing is needed once savings reach the target.
    EXPECT_EQ(g.monthlyNeeded(QDate(2025, 1, 15)), std::nullopt);
    EXPECT_DOUBLE_EQ(g.progress(), 1.0);
    g.savedMinor = 250000;
    // Progress is capped at 1 when savings exceed the target.
    EXPECT_DOUBLE_EQ(g.progress(), 1.0);
    g.targetMinor = 0;
    // A zero target gives 0 progress instead of dividing by zero.
    EXPECT_DOUBLE_EQ(g.progress(), 0.0);
    g.targetDate.reset();
    // Without a target date there is no month count.
    EXPECT_EQ(g.monthsLeft(QDate(2025, 1, 15)), std::nullopt);
}

TEST(Goal, CopyClearsTargetDateOnRequest)
{
    Goal g;
    g.targetDate = QDate(2025, 3, 31);
    // A supplied date replaces the old one. clearTargetDate wins even when a date is also
    // supplied, and changing another field keeps the date.
    EXPECT_EQ(g.copyWith({.targetDate = QDate(2026, 1, 1)}).targetDate, QDate(2026, 1, 1));
    EXPECT_FALSE(g.copyWith({.targetDate = QDate(2026, 1, 1), .clearTargetDate = true}).targetDate);
    EXPECT_EQ(g.copyWith({.name = QStringLiteral("x")}).targetDate, g.targetDate);
}

TEST(UserProfileJson, OptionalAvatarStamp)
{
    // The id must be a JSON number; the string "7" is refused below. A missing avatarUpdatedAt is
    // written as null.
    const UserProfile p = UserProfile::fromJson(object(R"({"id":7,"email":"a@b.c","displayName":"A"})"));
    EXPECT_EQ(p.id, 7);
    EXPECT_FALSE(p.avatarUpdatedAt);
    EXPECT_EQ(RecordJson::toText(p),
              QStringLiteral(R"({"id":7,"email":"a@b.c","displayName":"A","avatarUpdatedAt":null})"));
    EXPECT_THROW((void)UserProfile::fromJson(object(R"({"id":"7","email":"a","displayName":"A"})")), RecordError);
}

TEST(RecordJsonList, NamesTheBadElement)
{
    // The second wallet lacks a name, and the error names it by its zero-based index as
    // element[1].
    try {
        (void)RecordJson::listFromText<Wallet>(
            QStringLiteral(R"([{"id":"a","name":"A","currency":"INR"},{"id":"b","currency":"INR"}])"));
        FAIL() << "expected an error";
    } catch (const RecordError &e) {
        EXPECT_NE(std::string(e.what()).find("element[1]"), std::string::npos) << e.what();
    }
    // A top-level object, a non-object element and broken JSON are refused, while an empty list
    // reads as empty.
    EXPECT_THROW((void)RecordJson::listFromText<Wallet>(QStringLiteral("{}")), RecordError);
    EXPECT_THROW((void)RecordJson::listFromText<Wallet>(QStringLiteral("[1]")), RecordError);
    EXPECT_THROW((void)RecordJson::listFromText<Wallet>(QStringLiteral("[{")), RecordError);
    EXPECT_TRUE(RecordJson::listFromText<Wallet>(QStringLiteral("[]")).isEmpty());
}

} // namespace


#include "records/record_json.h"

TEST(SharedTexts, RepeatedMerchantsAndCategoriesShareOneBufferWhenAListIsRead)
{
    // Equal texts read from a list share storage, as the pointer comparisons on constData show.
    // The escaped merchant decodes to an equal text but is checked only by value, and ids are
    // never shared.
    const QList<Transaction> list = RecordJson::listFromText<Transaction>(QStringLiteral(
        R"([{"id":"a","walletId":"w","type":"expense","amountMinor":1,"currency":"INR","categoryId":"food","merchant":"Cafe","occurredAt":"2025-01-01T00:00:00Z"},)"
        R"({"id":"b","walletId":"w","type":"expense","amountMinor":2,"currency":"INR","categoryId":"food","merchant":"Cafe","occurredAt":"2025-01-02T00:00:00Z"},)"
        R"({"id":"c","walletId":"w","type":"expense","amountMinor":3,"currency":"INR","categoryId":"food","merchant":"Caf\u00e9","occurredAt":"2025-01-03T00:00:00Z"}])"));
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[0].merchant.constData(), list[1].merchant.constData());
    EXPECT_EQ(list[0].categoryId.constData(), list[2].categoryId.constData());
    EXPECT_EQ(list[2].merchant, QStringLiteral("Café")); // escaped texts are decoded, not shared
    EXPECT_NE(list[0].id.constData(), list[1].id.constData());
}
