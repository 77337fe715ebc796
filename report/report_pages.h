// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPainter>
#include <QRectF>

#include <functional>

// The report's body as a column of blocks of known height, broken into pages: a block
// that does not fit goes to the next page, a heading stays with what follows it, and a
// table row that starts a page brings its table's header row along.
class ReportPages
{
public:
    struct Block
    {
        qreal height = 0;
        qreal spaceBefore = 0; // dropped at the top of a page
        bool keepWithNext = false;
        int header = -1;       // the block to repeat above this one when it starts a page
        std::function<void(QPainter &, const QRectF &)> draw;
    };

    struct Placed
    {
        int block;
        qreal top;
    };
    using Page = QList<Placed>;

    // Adds a block below the others and gives its index.
    int add(Block block);
    [[nodiscard]] const Block &block(int index) const { return m_blocks.at(index); }

    // The first page's body runs from `firstTop`, the others' from `laterTop`, all down to `bottom`.
    [[nodiscard]] QList<Page> paginate(qreal firstTop, qreal laterTop, qreal bottom) const;

private:
    // The height a block needs at the bottom of a page: itself and what it must stay with.
    [[nodiscard]] qreal neededHeight(int index) const;

    QList<Block> m_blocks;
};
