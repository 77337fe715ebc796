// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "http/request_head.h"

#include <QByteArray>
#include <QString>

#include <memory>

// Frames HTTP/1.1 requests out of the bytes a connection reads, one after another, with
// Boost.Beast's parser and the stricter rules a server facing the internet needs on top of it:
// one Host, no transfer coding, no folded lines, HTTP/1.0 or 1.1 only. The caller sees each
// head before any of its body is read, and chooses to keep the body or to read past it.
// After a failure nothing more is framed: the bytes that follow cannot be trusted.
class RequestReader
{
public:
    enum class Step {
        NeedMore, // give it more bytes
        Head,     // head() is ready: call keepBody() or skipBody() before next()
        Request,  // a whole request: head() and takeBody()
        Failed,   // failure() says what to answer; the connection must close
    };
    struct Failure {
        int status = 400;
        QString message;
    };

    explicit RequestReader(qsizetype headerLimit = kDefaultHeaderLimit);
    ~RequestReader();
    RequestReader(const RequestReader &) = delete;
    RequestReader &operator=(const RequestReader &) = delete;

    static constexpr qsizetype kDefaultHeaderLimit = 16 * 1024;

    void append(const QByteArray &bytes);
    [[nodiscard]] Step next();

    [[nodiscard]] const RequestHead &head() const { return m_head; }
    void keepBody();
    void skipBody();
    [[nodiscard]] QByteArray takeBody();
    [[nodiscard]] const Failure &failure() const { return m_failure; }

    // Bytes held that no step has used yet.
    [[nodiscard]] qsizetype buffered() const { return m_pending.size(); }
    // Whether some of a request has arrived (for the header and body deadlines).
    [[nodiscard]] bool startedRequest() const;
    [[nodiscard]] bool readingBody() const { return m_stage == Stage::Body; }

private:
    enum class Stage { Start, Header, Decide, Body, Done, Failed };
    struct Parser;

    Step fail(int status, const QString &message);
    Step finishHead();

    qsizetype m_headerLimit;
    std::unique_ptr<Parser> m_parser;
    QByteArray m_pending;
    QByteArray m_rawHead;
    RequestHead m_head;
    Failure m_failure;
    Stage m_stage = Stage::Start;
};
