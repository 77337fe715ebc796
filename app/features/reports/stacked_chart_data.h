// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analytics/bucket_total.h"
#include "analytics/spending_breakdown_bucket.h"

#include <QList>
#include <QString>
#include <QVariantMap>

// What the stacked spending chart paints and reads out, as QML holds it:
//   values    one list per bucket: the named categories' amounts in ranking order (0 where
//             absent), then "Other categories" when anything was folded;
//   colors    the named categories' colours ("Other categories" is the screen's muted colour);
//   legend    [{label, color}] of the named categories; folded: whether "Other categories" follows;
//   labels    the bottom label of every bucket; labelStep: every k-th is shown, from the newest;
//   readouts  per bucket {title, total, lines: [{name, color, amount, other}]}, top of the stack first;
//   periods   per bucket, its days as a selection; largest: the tallest stack (0: nothing to chart).
[[nodiscard]] QVariantMap stackedChartData(const QList<BucketTotal> &buckets, BreakdownBucket bucket,
                                           const QString &currency, int maxNamed);
