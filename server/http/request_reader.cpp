// SPDX-License-Identifier: GPL-3.0-or-later
#include "http/request_reader.h"

#include <boost/asio/buffer.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/parser.hpp>

#include <cctype>
#include <cstdint>
#include <limits>
#include <optional>

namespace beast = boost::beast;
namespace http = boost::beast::http;
namespace net = boost::asio;

namespace {

// A request body held in a QByteArray, or read and dropped when the request was already
// answered without it.
struct ByteArrayBody {
    // keep decides whether put() stores the bytes; it starts true and is set by keepBody() or
    // skipBody() once the head has been read.
    struct value_type {
        QByteArray bytes;
        bool keep = true;
    };

    class reader
    {
    public:
        template<bool isRequest, class Fields>
        reader(http::header<isRequest, Fields> &, value_type &body) : m_body(body)
        {
        }
        // Beast calls this once the head is parsed. The declared length is reserved only for a
        // kept body, so a skipped body allocates nothing.
        void init(const boost::optional<std::uint64_t> &length, beast::error_code &ec)
        {
            ec = {};
            // The connection checked the length against the route's limit before keeping it.
            if (m_body.keep && length)
                m_body.bytes.reserve(static_cast<qsizetype>(*length));
        }
        // Every byte offered is reported as used, whether appended or dropped, so Beast advances
        // through a skipped body just as through a kept one.
        template<class ConstBuffers>
        std::size_t put(const ConstBuffers &buffers, beast::error_code &ec)
        {
            ec = {};
            std::size_t used = 0;
            for (auto it = net::buffer_sequence_begin(buffers); it != net::buffer_sequence_end(buffers); ++it) {
                const net::const_buffer b = *it;
                if (m_body.keep)
                    m_body.bytes.append(static_cast<const char *>(b.data()), static_cast<qsizetype>(b.size()));
                used += b.size();
            }
            return used;
        }
        void finish(beast::error_code &ec) { ec = {}; }

    private:
        value_type &m_body;
    };
};

// Copies a Beast view into an owned array, since the view points into the parser's own storage.
QByteArray bytesOf(beast::string_view s)
{
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

bool isDigits(QByteArrayView s)
{
    for (const char ch : s) {
        if (ch < '0' || ch > '9')
            return false;
    }
    return true;
}

// host = uri-host [ ":" port ], where uri-host is an IP literal in brackets or a name.
bool isValidHost(const QByteArray &value)
{
    if (value.isEmpty())
        return false;
    // end finishes just past the host, where only nothing or ":port" may follow. For "[::1]:8080",
    // ']' is at 4, "::1" is checked, end becomes 5, and "8080" is all digits.
    qsizetype end = 0;
    if (value.startsWith('[')) {
        end = value.indexOf(']');
        // An index under 2 means ']' is missing or the brackets are empty, as in "[]".
        if (end < 2)
            return false;
        for (const char ch : QByteArrayView(value).sliced(1, end - 1)) {
            if (!std::isxdigit(static_cast<unsigned char>(ch)) && ch != ':' && ch != '.')
                return false;
        }
        ++end;
    } else {
        static constexpr QByteArrayView kNameChars = "-._~!$&'()*+,;=%";
        while (end < value.size() && (std::isalnum(static_cast<unsigned char>(value.at(end)))
                                      || kNameChars.contains(value.at(end))))
            ++end;
        if (end == 0)
            return false;
    }
    if (end == value.size())
        return true;
    // An empty port, as in "host:", passes, because isDigits is true for no characters.
    return value.at(end) == ':' && isDigits(QByteArrayView(value).sliced(end + 1));
}

// The path of an origin-form or absolute-form target; none for the other forms.
std::optional<QString> pathOf(const QByteArray &target)
{
    QByteArray rest = target;
    const QByteArray lower = target.left(8).toLower();
    if (lower.startsWith("http://") || lower.startsWith("https://")) {
        const qsizetype authority = target.indexOf("//") + 2;
        const qsizetype slash = target.indexOf('/', authority);
        rest = slash < 0 ? QByteArray("/") : target.mid(slash);
    }
    // The asterisk form "*" and the authority form "host:443" have no leading slash and yield
    // none.
    if (!rest.startsWith('/'))
        return std::nullopt;
    const qsizetype query = rest.indexOf('?');
    return QString::fromLatin1(query < 0 ? rest : rest.left(query));
}

// A request line whose version, where the version goes, names another HTTP than 1.x. Only
// the bytes up to the version are looked at, as Beast looks at them, so the answer does not
// depend on how much of the line has arrived.
bool isOtherVersion(const QByteArray &bytes)
{
    const qsizetype afterMethod = bytes.indexOf(' ');
    const qsizetype afterTarget = afterMethod > 0 ? bytes.indexOf(' ', afterMethod + 1) : -1;
    // A method and a non-empty target must come before the version; otherwise Beast's error cannot
    // be about the version.
    if (afterTarget <= afterMethod + 1)
        return false;
    const QByteArray version = bytes.mid(afterTarget + 1, 8);
    // "HTTP/2.0" counts as another version, but "HTTP/1.2" does not. Fewer than eight version
    // bytes also do not count, so a partly arrived line is never judged.
    return version.size() == 8 && version.startsWith("HTTP/") && std::isdigit(static_cast<unsigned char>(version.at(5)))
        && version.at(6) == '.' && std::isdigit(static_cast<unsigned char>(version.at(7))) && version.at(5) != '1';
}

} // namespace

struct RequestReader::Parser {
    http::request_parser<ByteArrayBody> beast;
};

// Returns the first field with that name. Names are lower-cased in finishHead(), so lowerName must
// be lower case too.
QByteArray RequestHead::field(const QByteArray &lowerName) const
{
    for (const auto &[name, value] : fields) {
        if (name == lowerName)
            return value;
    }
    return {};
}

RequestReader::RequestReader(qsizetype headerLimit) : m_headerLimit(headerLimit) {}

RequestReader::~RequestReader() = default;

void RequestReader::append(const QByteArray &bytes)
{
    // After a failure, incoming bytes are dropped, so m_pending stays empty.
    if (m_stage != Stage::Failed)
        m_pending += bytes;
}

bool RequestReader::startedRequest() const
{
    // In Start or Done, any held byte counts as a started request, because the next call to next()
    // will begin parsing it.
    return m_stage == Stage::Header || m_stage == Stage::Decide || m_stage == Stage::Body
        || ((m_stage == Stage::Start || m_stage == Stage::Done) && !m_pending.isEmpty());
}

RequestReader::Step RequestReader::fail(int status, const QString &message)
{
    m_stage = Stage::Failed;
    m_failure = {status, message};
    // Dropping the pending bytes and the parser ends framing: takeBody() then returns empty and
    // next() keeps returning Failed.
    m_pending.clear();
    m_parser.reset();
    return Step::Failed;
}

void RequestReader::keepBody()
{
    Q_ASSERT(m_stage == Stage::Decide);
    m_parser->beast.get().body().keep = true;
    // Turning eager on lets put() continue from the head into the body; it was off while the head
    // was read, so parsing stopped there.
    m_parser->beast.eager(true);
    m_stage = Stage::Body;
}

void RequestReader::skipBody()
{
    Q_ASSERT(m_stage == Stage::Decide);
    m_parser->beast.get().body().keep = false;
    m_parser->beast.eager(true);
    m_stage = Stage::Body;
}

QByteArray RequestReader::takeBody()
{
    if (!m_parser)
        return {};
    // Moves the bytes out and leaves the parser's body empty, so a second call returns nothing.
    return std::exchange(m_parser->beast.get().body().bytes, {});
}

RequestReader::Step RequestReader::next()
{
    for (;;) {
        switch (m_stage) {
        case Stage::Failed:
            return Step::Failed;
        case Stage::Decide:
            return Step::Head;
        case Stage::Done:
        case Stage::Start:
            if (m_pending.isEmpty())
                return Step::NeedMore;
            // A new parser is made for each request, and any bytes left over from the last request
            // on the connection are fed to it.
            m_parser = std::make_unique<Parser>();
            m_parser->beast.header_limit(static_cast<std::uint32_t>(m_headerLimit));
            // Each route's own limit is applied to the declared length before the body is kept.
            m_parser->beast.body_limit(std::numeric_limits<std::uint64_t>::max());
            // With eager off, put() returns once the head is complete and before it touches the
            // body, so the caller can decide about the body first.
            m_parser->beast.eager(false);
            m_rawHead.clear();
            m_head = {};
            m_stage = Stage::Header;
            continue;
        case Stage::Header: {
            if (m_pending.isEmpty())
                return Step::NeedMore;
            beast::error_code ec;
            const std::size_t used =
                m_parser->beast.put(net::buffer(m_pending.constData(), static_cast<std::size_t>(m_pending.size())), ec);
            // Only consumed bytes join m_rawHead, so it holds exactly the head once that is
            // complete, ready for the folded-line check.
            m_rawHead += m_pending.left(static_cast<qsizetype>(used));
            m_pending.remove(0, static_cast<qsizetype>(used));
            if (ec == http::error::need_more)
                return Step::NeedMore;
            if (ec == http::error::header_limit)
                return fail(431, QStringLiteral("The request's header is too large."));
            // The version check runs on all bytes seen, used or not, because Beast may stop before
            // consuming the part of the line that carries the version.
            if (ec == http::error::bad_version && isOtherVersion(m_rawHead + m_pending))
                return fail(505, QStringLiteral("Use HTTP/1.1."));
            if (ec)
                return fail(400, QStringLiteral("The request could not be read."));
            // No error yet an unfinished head means Beast wants more input before the head can
            // complete.
            if (!m_parser->beast.is_header_done())
                return Step::NeedMore;
            return finishHead();
        }
        case Stage::Body: {
            auto &beastParser = m_parser->beast;
            // A request without a body may already be done when its head completes; in that case
            // no bytes are fed here.
            if (!beastParser.is_done()) {
                if (m_pending.isEmpty())
                    return Step::NeedMore;
                beast::error_code ec;
                const std::size_t used =
                    beastParser.put(net::buffer(m_pending.constData(), static_cast<std::size_t>(m_pending.size())), ec);
                // Bytes past this body stay in m_pending for the next request on the same
                // connection.
                m_pending.remove(0, static_cast<qsizetype>(used));
                if (ec == http::error::need_more)
                    return Step::NeedMore;
                if (ec)
                    return fail(400, QStringLiteral("The request could not be read."));
                if (!beastParser.is_done())
                    return Step::NeedMore;
            }
            const bool kept = beastParser.get().body().keep;
            // Done makes the following call to next() start a new parser on whatever is still
            // pending.
            m_stage = Stage::Done;
            if (kept)
                return Step::Request;
            continue; // a skipped body: on to the next request
        }
        }
    }
}

RequestReader::Step RequestReader::finishHead()
{
    const auto &message = m_parser->beast.get();
    // Beast unfolds obsolete line folding; a request that uses it is refused instead, since
    // another server on the way may have read the folded line differently.
    const bool folded = m_rawHead.contains("\r\n ") || m_rawHead.contains("\r\n\t");
    // Cleared here because it served only this check.
    m_rawHead.clear();
    if (folded)
        return fail(400, QStringLiteral("The request's header uses folded lines."));
    m_head.version = static_cast<int>(message.version()); // Beast takes 1.0 and 1.1 only
    // Host and Transfer-Encoding are counted across all fields rather than looked up once, so
    // repeated fields are caught.
    int hosts = 0;
    int codings = 0;
    for (const auto &f : message) {
        QByteArray name = bytesOf(f.name_string()).toLower();
        QByteArray value = bytesOf(f.value());
        if (name == "host") {
            ++hosts;
            if (!isValidHost(value))
                return fail(400, QStringLiteral("The request's Host is not valid."));
        } else if (name == "transfer-encoding") {
            ++codings;
        }
        m_head.fields.append({std::move(name), std::move(value)});
    }
    // HTTP/1.1 requires exactly one Host. HTTP/1.0 may leave it out but still may not repeat it.
    if (hosts > 1 || (hosts == 0 && m_head.version == 11))
        return fail(400, QStringLiteral("The request needs exactly one Host."));
    if (codings > 0) {
        // Only a lone "chunked" is a coding a server must know; it is refused all the same,
        // since each route's size limit is checked against the declared length.
        const bool chunked = codings == 1 && m_head.field("transfer-encoding").trimmed().toLower() == "chunked"
            && m_head.field("content-length").isEmpty();
        // A lone chunked coding with no Content-Length gets 411, which asks the client for a
        // length. Any other mix, such as "gzip, chunked" or chunked beside a length, gets 400.
        return chunked ? fail(411, QStringLiteral("Send the body with a Content-Length."))
                       : fail(400, QStringLiteral("The request's Transfer-Encoding is not supported."));
    }
    const std::optional<QString> path = pathOf(bytesOf(message.target()));
    if (!path)
        return fail(400, QStringLiteral("The request's target is not valid."));
    m_head.path = *path;
    m_head.method = bytesOf(message.method_string());
    // A request with no Content-Length has length 0, and a length larger than qsizetype can hold
    // is clamped to its maximum.
    const std::uint64_t length = m_parser->beast.content_length().value_or(0);
    m_head.contentLength = length > std::uint64_t(std::numeric_limits<qsizetype>::max())
        ? std::numeric_limits<qsizetype>::max()
        : static_cast<qsizetype>(length);
    // Beast derives this from the version and the Connection field.
    m_head.keepAlive = m_parser->beast.keep_alive();
    // The comparison ignores case, so "100-Continue" counts too; any other Expect value is
    // ignored.
    m_head.expectsContinue = beast::iequals(message[http::field::expect], "100-continue");
    // The reader now waits in Decide, and next() returns Head until keepBody() or skipBody() is
    // called.
    m_stage = Stage::Decide;
    return Step::Head;
}
