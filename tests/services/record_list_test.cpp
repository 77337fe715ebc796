// SPDX-License-Identifier: GPL-3.0-or-later
#include "finance/record_list.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

// A record with a key to arrange by and a name that says which record it is.
struct Item
{
    qint64 key = 0;
    QString name;
};

// The list as it reads in list order, and as it is held.
QStringList inListOrder(const RecordList<Item> &list)
{
    QStringList names;
    for (const qint32 i : list.listOrder())
        names << list.at(i).name;
    return names;
}

struct ArrangeCase
{
    const char *name;
    int arranged; // records added, then arranged
    int added; // records added after that
    int changed; // records given a new key after that (keeping their places)
    int keys; // distinct keys; few keys make many ties
};

class RecordListArrange : public ::testing::TestWithParam<ArrangeCase>
{
};

// Arranging holds the records by key, ties in list order, with each record's position beside
// it, and never changes the list order, whatever mix of sorted, added and changed records it
// starts from.
TEST_P(RecordListArrange, HoldsRecordsByKeyAndKeepsTheListOrder)
{
    const ArrangeCase c = GetParam();
    QRandomGenerator random(42);
    RecordList<Item> list;
    int n = 0;
    const auto add = [&](int count) {
        for (int i = 0; i < count; ++i, ++n)
            list.append({qint64(random.bounded(c.keys)), QStringLiteral("r%1").arg(n)});
    };
    const auto byKey = [](const Item &item) { return item.key; };
    add(c.arranged);
    list.arrange(byKey);
    add(c.added);
    for (int i = 0; i < c.changed && !list.isEmpty(); ++i) {
        const qsizetype at = random.bounded(int(list.size()));
        list.replace(at, {qint64(random.bounded(c.keys)), list.at(at).name});
    }
    const QStringList listOrder = inListOrder(list);
    QHash<QString, qint64> positionOf;
    for (qsizetype i = 0; i < list.size(); ++i)
        positionOf.insert(list.at(i).name, list.positionAt(i));

    list.arrange(byKey);

    EXPECT_EQ(inListOrder(list), listOrder);
    EXPECT_EQ(list.addedSinceArranged(), 0);
    for (qsizetype i = 0; i < list.size(); ++i) {
        ASSERT_EQ(list.positionAt(i), positionOf.value(list.at(i).name)) << list.at(i).name.toStdString();
        if (i == 0)
            continue;
        const Item &a = list.at(i - 1);
        const Item &b = list.at(i);
        ASSERT_TRUE(a.key < b.key || (a.key == b.key && list.positionAt(i - 1) < list.positionAt(i)))
            << "at " << i << ": " << a.name.toStdString() << " before " << b.name.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecordListArrange,
    ::testing::Values(ArrangeCase{"Empty", 0, 0, 0, 10}, ArrangeCase{"One", 1, 0, 0, 10},
                      ArrangeCase{"AllAddedSinceLoad", 0, 500, 0, 1000}, ArrangeCase{"SortedThenAdded", 400, 300, 0, 1000},
                      ArrangeCase{"SortedThenChanged", 500, 0, 40, 1000}, ArrangeCase{"AddedAndChanged", 300, 300, 60, 1000},
                      ArrangeCase{"ManyTies", 200, 200, 20, 3}, ArrangeCase{"AlreadyInOrder", 300, 0, 0, 1}),
    [](const ::testing::TestParamInfo<ArrangeCase> &info) { return std::string(info.param.name); });

} // namespace
