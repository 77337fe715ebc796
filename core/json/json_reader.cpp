// SPDX-License-Identifier: GPL-3.0-or-later
#include "json/json_reader.h"

#include <cmath>
#include <limits>

namespace {

// Accepts ASCII digits only.
bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// Returns -1 for a non-hex character. readString rejects such escapes, so text() can add the value
// without a check.
int hexValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// The limit on containers open in m_first when a nested value begins.
constexpr int kMaxDepth = 64;

} // namespace

// Searching from the end makes the last of repeated keys win, e.g. {"a":1,"a":2} finds 2. Escaped
// keys compare by their decoded ownedKey and others by the raw view.
const FlatJsonObject::Member *FlatJsonObject::find(QLatin1StringView key) const
{
    for (qsizetype i = m_members.size() - 1; i >= 0; --i) {
        const Member &m = m_members.at(i);
        if ((m.ownedKey.isNull() ? m.key : QStringView(m.ownedKey)) == key)
            return &m;
    }
    return nullptr;
}

namespace {

// The innermost SharedTexts of this thread. Constructors push onto it and destructors pop from it,
// so it forms a stack per thread.
thread_local SharedTexts *t_sharedTexts = nullptr;

// The text in `texts` equal to `text`, added as `copy()` when there is none yet.
template<typename Copy>
QString findOrAdd(QHash<QStringView, QString> &texts, QStringView text, Copy copy)
{
    const auto it = texts.constFind(text);
    if (it != texts.constEnd())
        return *it;
    // copy() runs only on a miss, so a hit allocates nothing.
    QString owned = copy();
    // The key views the pooled copy, which the entry itself keeps alive.
    texts.insert(QStringView(owned), owned);
    return owned;
}

} // namespace

QString SharedTextPool::get(QStringView text)
{
    // The lock covers both the lookup and the insertion, so two threads adding the same text end
    // up with one entry.
    const std::lock_guard lock(m_mutex);
    return findOrAdd(m_texts, text, [text] { return text.toString(); });
}

// Remembers the object that was current on this thread so the destructor can restore it. Scopes
// must therefore end in the reverse order of creation.
SharedTexts::SharedTexts(SharedTextPool *whole) : m_whole(whole), m_previous(t_sharedTexts)
{
    t_sharedTexts = this;
}

SharedTexts::~SharedTexts()
{
    t_sharedTexts = m_previous;
}

SharedTexts *SharedTexts::current()
{
    return t_sharedTexts;
}

// Looks in the local hash first, without a lock. Only a miss reaches the whole pool, and the
// pooled buffer is then cached locally, so later hits share that same buffer.
QString SharedTexts::get(QStringView text)
{
    return findOrAdd(m_texts, text, [this, text] { return m_whole ? m_whole->get(text) : text.toString(); });
}

// Escaped strings are decoded on every call and never pooled, because their raw text differs from
// their value. The same happens when no SharedTexts is alive.
QString FlatJsonObject::sharedText(const Member &m)
{
    SharedTexts *pool = SharedTexts::current();
    if (!pool || m.escaped)
        return text(m);
    return pool->get(m.raw);
}

QString FlatJsonObject::text(const Member &m)
{
    if (!m.escaped)
        return m.raw.toString();
    QString out;
    out.reserve(m.raw.size());
    for (qsizetype i = 0; i < m.raw.size(); ++i) {
        const char16_t c = m.raw[i].unicode();
        if (c != u'\\') {
            out.append(QChar(c));
            continue;
        }
        // i moves past the backslash to the escape letter, which readString has already checked.
        const char16_t e = m.raw[++i].unicode(); // the reader checked every escape
        switch (e) {
        case u'b':
            out.append(u'\b');
            break;
        case u'f':
            out.append(u'\f');
            break;
        case u'n':
            out.append(u'\n');
            break;
        case u'r':
            out.append(u'\r');
            break;
        case u't':
            out.append(u'\t');
            break;
        case u'u': {
            char16_t code = 0;
            for (int k = 1; k <= 4; ++k)
                code = char16_t(code * 16 + hexValue(m.raw[i + k].unicode()));
            out.append(QChar(code));
            i += 4;
            break;
        }
        default: // " \ /
            out.append(QChar(e));
        }
    }
    return out;
}

std::optional<qint64> FlatJsonObject::integer(const Member &m)
{
    if (m.kind != Kind::number)
        return std::nullopt;
    const QStringView t = m.raw;
    // A plain integer parses directly and gives none when it falls outside the qint64 range.
    const bool plain = !t.contains(u'.') && !t.contains(u'e') && !t.contains(u'E');
    if (plain) {
        bool ok = false;
        const qint64 v = t.toLongLong(&ok);
        return ok ? std::optional<qint64>(v) : std::nullopt;
    }
    // 12.0 or 1e3 still name whole numbers; only where a double holds them exactly.
    bool ok = false;
    const double d = t.toDouble(&ok);
    // 9007199254740992 is 2^53; past it a double no longer holds every integer. Worked cases: 1e3
    // gives 1000, 12.5 fails the floor test, and 1e400 fails as not finite.
    if (!ok || !std::isfinite(d) || std::floor(d) != d || std::fabs(d) > 9007199254740992.0)
        return std::nullopt;
    return qint64(d);
}

// Only the first error is kept, so failures while unwinding do not overwrite the position where
// reading first went wrong. It always returns false, so callers can return fail(...).
bool JsonReader::fail(const char *what)
{
    if (m_error.isEmpty())
        m_error = QStringLiteral("%1 at character %2").arg(QLatin1String(what)).arg(m_pos);
    return false;
}

// Only JSON white space is skipped: space, LF, CR and tab.
void JsonReader::skipSpace()
{
    while (m_pos < m_text.size()) {
        const char16_t c = m_text[m_pos].unicode();
        if (c != u' ' && c != u'\n' && c != u'\r' && c != u'\t')
            return;
        ++m_pos;
    }
}

bool JsonReader::expect(char16_t c, const char *what)
{
    skipSpace();
    if (m_pos < m_text.size() && m_text[m_pos] == c) {
        ++m_pos;
        return true;
    }
    return fail(what);
}

bool JsonReader::atEnd()
{
    skipSpace();
    return m_pos >= m_text.size();
}

// Decides by the first character. Anything unrecognised counts as a number, and readNumber then
// rejects it with "expected a value".
std::optional<FlatJsonObject::Kind> JsonReader::peekKind()
{
    using Kind = FlatJsonObject::Kind;
    skipSpace();
    if (m_pos >= m_text.size())
        return std::nullopt;
    switch (m_text[m_pos].unicode()) {
    case u'{':
        return Kind::object;
    case u'[':
        return Kind::array;
    case u'"':
        return Kind::string;
    case u't':
    case u'f':
        return Kind::boolean;
    case u'n':
        return Kind::null;
    default:
        return Kind::number;
    }
}

bool JsonReader::atObject()
{
    return peekKind() == FlatJsonObject::Kind::object;
}

// Pushes a first-element flag, which nextElement pops at the closing bracket.
bool JsonReader::beginArray()
{
    if (!expect(u'[', "expected an array"))
        return false;
    m_first.append(true);
    return true;
}

bool JsonReader::beginObject()
{
    if (!expect(u'{', "expected an object"))
        return false;
    m_first.append(true);
    return true;
}

// At ']' it pops the container and returns false. Every element after the first needs a comma.
// With a trailing comma, as in [1,], the next readValue sees ']' as a number and fails. It also
// returns false once reading has failed, so a loop driven by it stops on any error.
bool JsonReader::nextElement()
{
    if (failed() || m_first.isEmpty())
        return false;
    skipSpace();
    if (m_pos < m_text.size() && m_text[m_pos] == u']') {
        ++m_pos;
        m_first.removeLast();
        return false;
    }
    if (!m_first.last() && !expect(u',', "expected \",\" or \"]\""))
        return false;
    m_first.last() = false;
    return true;
}

// Works like nextElement for objects. The key is decoded, so escapes in keys are resolved, and the
// colon is consumed, which leaves the position at the value.
bool JsonReader::nextKey(QString &key)
{
    if (failed() || m_first.isEmpty())
        return false;
    skipSpace();
    if (m_pos < m_text.size() && m_text[m_pos] == u'}') {
        ++m_pos;
        m_first.removeLast();
        return false;
    }
    if (!m_first.last() && !expect(u',', "expected \",\" or \"}\""))
        return false;
    m_first.last() = false;
    skipSpace();
    FlatJsonObject::Member m;
    if (!readString(m.raw, m.escaped))
        return false;
    m.kind = FlatJsonObject::Kind::string;
    key = FlatJsonObject::text(m);
    return expect(u':', "expected \":\"");
}

// Reads a whole object without touching m_first, so an array loop around it keeps its state. The
// members are views into m_text and are valid only while the source text lives.
bool JsonReader::readObject(FlatJsonObject &out)
{
    out.clear();
    if (!expect(u'{', "expected an object"))
        return false;
    skipSpace();
    if (m_pos < m_text.size() && m_text[m_pos] == u'}') {
        ++m_pos;
        return true;
    }
    for (;;) {
        skipSpace();
        FlatJsonObject::Member m;
        QStringView key;
        bool keyEscaped = false;
        if (!readString(key, keyEscaped))
            return false;
        // Only escaped keys are decoded into ownedKey, so find() can compare them; unescaped keys
        // stay as views.
        if (keyEscaped) {
            FlatJsonObject::Member k;
            k.raw = key;
            k.escaped = true;
            m.ownedKey = FlatJsonObject::text(k);
        }
        m.key = key;
        if (!expect(u':', "expected \":\""))
            return false;
        if (!readValue(m.kind, m.raw, m.escaped))
            return false;
        out.append(std::move(m));
        skipSpace();
        if (m_pos < m_text.size() && m_text[m_pos] == u'}') {
            ++m_pos;
            return true;
        }
        if (!expect(u',', "expected \",\" or \"}\""))
            return false;
    }
}

// For arrays and objects, raw is the whole bracketed text once it has been validated.
bool JsonReader::readValue(FlatJsonObject::Kind &kind, QStringView &raw, bool &escaped)
{
    using Kind = FlatJsonObject::Kind;
    escaped = false;
    const auto k = peekKind();
    if (!k)
        return fail("unexpected end of text");
    kind = *k;
    const qsizetype start = m_pos;
    switch (kind) {
    case Kind::string:
        return readString(raw, escaped);
    case Kind::number:
        return readNumber(raw);
    case Kind::null:
        raw = m_text.mid(start, 4);
        return readLiteral(QLatin1String("null"));
    case Kind::boolean:
        if (m_text[m_pos] == u't') {
            raw = m_text.mid(start, 4);
            return readLiteral(QLatin1String("true"));
        }
        raw = m_text.mid(start, 5);
        return readLiteral(QLatin1String("false"));
    case Kind::array:
    case Kind::object:
        if (!skipNested())
            return false;
        raw = m_text.mid(start, m_pos - start);
        return true;
    }
    return false;
}

// Compares the next characters with the word, e.g. a truncated "nul" fails as an unknown literal.
bool JsonReader::readLiteral(QLatin1StringView word)
{
    if (m_text.mid(m_pos, word.size()) != word)
        return fail("unknown literal");
    m_pos += word.size();
    return true;
}

// Expects m_pos at the opening quote. raw excludes the quotes and keeps escapes undecoded. A
// backslash too close to the end leaves the loop and is reported as an unterminated string.
bool JsonReader::readString(QStringView &raw, bool &escaped)
{
    if (m_pos >= m_text.size() || m_text[m_pos] != u'"')
        return fail("expected a string");
    const qsizetype start = ++m_pos;
    escaped = false;
    while (m_pos < m_text.size()) {
        const char16_t c = m_text[m_pos].unicode();
        if (c == u'"') {
            raw = m_text.mid(start, m_pos - start);
            ++m_pos;
            return true;
        }
        if (c < 0x20)
            return fail("control character in a string");
        if (c == u'\\') {
            escaped = true;
            if (m_pos + 1 >= m_text.size())
                break;
            const char16_t e = m_text[m_pos + 1].unicode();
            if (e == u'u') {
                if (m_pos + 5 >= m_text.size())
                    break;
                for (int k = 2; k <= 5; ++k) {
                    if (hexValue(m_text[m_pos + k].unicode()) < 0)
                        return fail("bad \\u escape");
                }
                m_pos += 6;
                continue;
            }
            if (e != u'"' && e != u'\\' && e != u'/' && e != u'b' && e != u'f' && e != u'n' && e != u'r'
                && e != u't')
                return fail("bad escape");
            m_pos += 2;
            continue;
        }
        ++m_pos;
    }
    return fail("unterminated string");
}

// Follows the JSON number grammar: an optional minus, then 0 or a digit run, then an optional
// fraction and an optional exponent. "01" reads as 0 and leaves the 1 behind, which then fails the
// caller's comma check. "-", "1." and "1e" fail.
bool JsonReader::readNumber(QStringView &raw)
{
    const qsizetype start = m_pos;
    const auto at = [&](qsizetype p) { return p < m_text.size() ? m_text[p].unicode() : char16_t(0); };
    if (at(m_pos) == u'-')
        ++m_pos;
    if (at(m_pos) == u'0') {
        ++m_pos;
    } else if (isDigit(at(m_pos))) {
        while (isDigit(at(m_pos)))
            ++m_pos;
    } else {
        return fail("expected a value");
    }
    if (at(m_pos) == u'.') {
        ++m_pos;
        if (!isDigit(at(m_pos)))
            return fail("bad number");
        while (isDigit(at(m_pos)))
            ++m_pos;
    }
    if (at(m_pos) == u'e' || at(m_pos) == u'E') {
        ++m_pos;
        if (at(m_pos) == u'+' || at(m_pos) == u'-')
            ++m_pos;
        if (!isDigit(at(m_pos)))
            return fail("bad number");
        while (isDigit(at(m_pos)))
            ++m_pos;
    }
    raw = m_text.mid(start, m_pos - start);
    return true;
}

// The depth is checked before another level opens. Each nested array or object reached through
// readValue adds one entry to m_first, and readValue in turn calls back into skipNested.
bool JsonReader::skipNested()
{
    // Validates the nested value without keeping it.
    if (m_first.size() > kMaxDepth)
        return fail("nested too deeply");
    FlatJsonObject::Kind kind;
    QStringView raw;
    bool escaped = false;
    if (peekKind() == FlatJsonObject::Kind::array) {
        beginArray();
        while (nextElement()) {
            if (!readValue(kind, raw, escaped))
                return false;
        }
        // nextElement returns false both at ']' and on error, so failed() tells the two cases
        // apart.
        return !failed();
    }
    beginObject();
    QString key;
    while (nextKey(key)) {
        if (!readValue(kind, raw, escaped))
            return false;
    }
    return !failed();
}
