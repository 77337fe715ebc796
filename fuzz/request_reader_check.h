// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "http/request_reader.h"

#include <QByteArray>
#include <QList>

// Frames arbitrary bytes as the front would, once in one piece and once in pieces cut at
// points the bytes themselves choose, and tells whether both readings agree and every
// request keeps the reader's promises (a kept body is exactly its declared length, nothing
// is framed after a failure). Shared by the fuzz target and the test that replays its corpus.
namespace RequestReaderCheck {

struct Event {
    int kind = 0; // 1 head, 2 request, 3 failure
    QByteArray text;
    qsizetype number = 0;
    bool operator==(const Event &) const = default;
};

// Keeps a body or reads past it, as the front does, chosen from the head so that both
// readings choose alike.
inline bool keeps(const RequestHead &head)
{
    return head.contentLength <= 1024 * 1024 && head.path.size() % 2 == 0;
}

inline bool read(const QByteArray &bytes, const QList<qsizetype> &cuts, QList<Event> &events)
{
    RequestReader reader;
    qsizetype from = 0;
    for (qsizetype i = 0; i <= cuts.size(); ++i) {
        const qsizetype to = i < cuts.size() ? cuts.at(i) : bytes.size();
        reader.append(bytes.mid(from, to - from));
        from = to;
        for (;;) {
            const RequestReader::Step step = reader.next();
            if (step == RequestReader::Step::NeedMore)
                break;
            if (step == RequestReader::Step::Failed) {
                events.append({3, {}, reader.failure().status});
                return reader.next() == RequestReader::Step::Failed && reader.buffered() == 0;
            }
            if (step == RequestReader::Step::Head) {
                const RequestHead &head = reader.head();
                events.append({1, head.method + ' ' + head.path.toLatin1(), head.contentLength});
                if (head.contentLength < 0)
                    return false;
                if (keeps(head))
                    reader.keepBody();
                else
                    reader.skipBody();
                continue;
            }
            const QByteArray body = reader.takeBody();
            if (body.size() != reader.head().contentLength)
                return false;
            events.append({2, body, body.size()});
        }
    }
    return true;
}

inline bool holdsUp(const QByteArray &input)
{
    // Beast finds a bad start line at once when it has the line, but once it was asked too
    // early it waits for the whole head first: two readings agree when the head is complete.
    const QByteArray bytes = input + "\r\n\r\n";
    QList<Event> whole;
    QList<Event> pieces;
    QList<qsizetype> cuts;
    quint32 seed = static_cast<quint32>(bytes.size()) * 2654435761u;
    for (qsizetype at = 0; at < bytes.size();) {
        seed = seed * 1664525u + 1013904223u;
        at += 1 + (seed >> 16) % 64;
        if (at < bytes.size())
            cuts.append(at);
    }
    return read(bytes, {}, whole) && read(bytes, cuts, pieces) && whole == pieces;
}

} // namespace RequestReaderCheck
