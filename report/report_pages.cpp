// SPDX-License-Identifier: GPL-3.0-or-later
#include "report_pages.h"

// The returned index is what a later block's `header` refers to; indices follow the order of the
// calls, starting at 0.
int ReportPages::add(Block block)
{
    m_blocks.append(std::move(block));
    return int(m_blocks.size() - 1);
}

// Follows a chain of keepWithNext blocks and adds each one's spaceBefore and height. For example,
// a heading of height 14 that keeps with a row of height 20 and spaceBefore 4 needs 14 + 4 + 20 =
// 38. The chain stops at the first block without the flag, or at the last block.
qreal ReportPages::neededHeight(int index) const
{
    qreal height = m_blocks.at(index).height;
    while (m_blocks.at(index).keepWithNext && index + 1 < m_blocks.size()) {
        ++index;
        height += m_blocks.at(index).spaceBefore + m_blocks.at(index).height;
    }
    return height;
}

QList<ReportPages::Page> ReportPages::paginate(qreal firstTop, qreal laterTop, qreal bottom) const
{
    // Starts with one empty page so that pages.last() always exists, and an empty report still
    // gives one page.
    QList<Page> pages(1);
    qreal y = firstTop;
    for (int i = 0; i < m_blocks.size(); ++i) {
        const Block &b = m_blocks.at(i);
        const bool pageEmpty = pages.last().isEmpty();
        const qreal space = pageEmpty ? 0 : b.spaceBefore;
        // A block taller than a whole page is placed anyway rather than looping forever.
        if (!pageEmpty && y + space + neededHeight(i) > bottom) {
            pages.append(Page());
            y = laterTop;
            // The repeated header goes at the new page's top with no space before it, and the
            // block that caused the break follows directly below it.
            if (b.header >= 0) {
                pages.last().append({b.header, y});
                y += m_blocks.at(b.header).height;
            }
        } else {
            y += space;
        }
        pages.last().append({i, y});
        y += b.height;
    }
    return pages;
}
