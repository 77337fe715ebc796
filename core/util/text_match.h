// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Whether texts equal one wanted text, over one pass through records that stay unchanged
// meanwhile. A loaded ledger shares one buffer per distinct text, so a text in the buffer of
// the last one found equal is equal without comparing its characters.
class TextMatch
{
public:
    explicit TextMatch(const QString &wanted) : m_wanted(wanted) {}

    [[nodiscard]] bool operator()(const QString &text)
    {
        if (text.constData() == m_hit && text.size() == m_wanted.size())
            return true;
        if (text != m_wanted)
            return false;
        m_hit = text.constData();
        return true;
    }

private:
    QString m_wanted;
    const QChar *m_hit = nullptr;
};
