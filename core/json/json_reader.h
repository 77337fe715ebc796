// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>

#include <mutex>
#include <optional>

// One JSON object read flat: each member's key and its value's text, as views into
// the source. Records read their fields from it. Reading a ledger this way copies
// only the texts the records keep, which makes loading a large ledger several times
// faster than building a QJsonDocument first.
class FlatJsonObject
{
public:
    enum class Kind { null, boolean, number, string, array, object };

    struct Member
    {
        QStringView key;      // as written, without quotes (escaped keys are decoded into `ownedKey`)
        QString ownedKey;     // set only when the key held escapes
        Kind kind = Kind::null;
        QStringView raw;      // a string's content between the quotes; a number's or literal's text
        bool escaped = false; // the string holds escape sequences
    };

    // The member with that key (the last one when a key repeats), or null.
    [[nodiscard]] const Member *find(QLatin1StringView key) const;
    void clear() { m_members.clear(); }
    void append(Member m) { m_members.append(std::move(m)); }

    // A string member's value with its escapes decoded.
    [[nodiscard]] static QString text(const Member &m);
    // The same, but equal texts read while a SharedTexts is alive share one buffer.
    [[nodiscard]] static QString sharedText(const Member &m);
    // A number member as a whole number; none when it has a fraction or does not fit.
    [[nodiscard]] static std::optional<qint64> integer(const Member &m);

private:
    QList<Member> m_members;
};

// The texts of one read that several threads decode, so that equal texts share one buffer
// across the whole read and not only within what one thread decoded. Screens that sum the
// ledger then find equal ids by their buffer instead of comparing the texts. Each thread's
// SharedTexts asks here only for texts it has not met yet, so the lock is rarely taken.
class SharedTextPool
{
public:
    [[nodiscard]] QString get(QStringView text);

private:
    std::mutex m_mutex;
    QHash<QStringView, QString> m_texts;
};

// While alive, FlatJsonObject::sharedText gives equal texts one shared buffer. Reading a
// ledger, the few merchants, categories, currencies and wallet ids repeated across many
// thousands of records are then allocated once: less memory, and texts that stay in cache
// when every screen rebuild reads them for all records. With a `whole` pool, the buffers
// are those of the whole read. The texts read must outlive it only as views; one per
// thread at a time.
class SharedTexts
{
public:
    explicit SharedTexts(SharedTextPool *whole = nullptr);
    ~SharedTexts();
    SharedTexts(const SharedTexts &) = delete;
    SharedTexts &operator=(const SharedTexts &) = delete;

    [[nodiscard]] static SharedTexts *current();
    [[nodiscard]] QString get(QStringView text);

private:
    QHash<QStringView, QString> m_texts;
    SharedTextPool *m_whole = nullptr;
    SharedTexts *m_previous = nullptr;
};

// A strict JSON reader over UTF-16 text, for arrays of flat objects (the stored and
// exchanged form of record lists). Nested values inside an object are validated and
// kept as raw text.
class JsonReader
{
public:
    explicit JsonReader(QStringView text) : m_text(text) {}

    // Empty when all went well; otherwise what was wrong and where.
    [[nodiscard]] const QString &error() const { return m_error; }
    [[nodiscard]] bool failed() const { return !m_error.isEmpty(); }

    // Array iteration: beginArray(), then nextElement() before each element
    // (false after the last), e.g. while (r.nextElement()) r.readObject(obj);
    bool beginArray();
    bool nextElement();
    [[nodiscard]] bool atObject();
    // Reads one object at the current position into `out`.
    bool readObject(FlatJsonObject &out);
    // Object iteration for the top level: beginObject(), then nextKey() before each member.
    bool beginObject();
    bool nextKey(QString &key);
    // The kind of the value at the current position.
    [[nodiscard]] std::optional<FlatJsonObject::Kind> peekKind();
    // Reads any value; its raw text (a string's without quotes) goes to `raw`.
    bool readValue(FlatJsonObject::Kind &kind, QStringView &raw, bool &escaped);
    // True when only white space is left.
    bool atEnd();

private:
    void skipSpace();
    bool fail(const char *what);
    bool expect(char16_t c, const char *what);
    bool readString(QStringView &raw, bool &escaped);
    bool readNumber(QStringView &raw);
    bool readLiteral(QLatin1StringView word);
    bool skipNested(); // an array or object, validated

    QStringView m_text;
    qsizetype m_pos = 0;
    QString m_error;
    // Per open container: whether the next element is the first.
    QList<bool> m_first;
};
