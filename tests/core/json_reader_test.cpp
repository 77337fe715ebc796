// SPDX-License-Identifier: GPL-3.0-or-later
#include "json/json_reader.h"
#include "json/json_writer.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

// Reads an array of objects and gives each member as key=kind:value, or the error.
QStringList readAll(const QString &text)
{
    // Reads an array element by element into one reused object. Strings print their decoded text,
    // and every other kind prints its raw source text.
    JsonReader r(text);
    QStringList out;
    if (!r.beginArray())
        return {QStringLiteral("error")};
    FlatJsonObject o;
    // The second, empty object in the first test prints nothing, so readObject replaces the
    // previous contents instead of merging into them.
    while (r.nextElement()) {
        if (!r.readObject(o))
            break;
        for (const char *key : {"s", "n", "b", "z", "a"}) {
            if (const auto *m = o.find(QLatin1String(key)))
                out << QStringLiteral("%1=%2:%3").arg(QLatin1String(key)).arg(int(m->kind)).arg(
                           m->kind == FlatJsonObject::Kind::string ? FlatJsonObject::text(*m) : m->raw.toString());
        }
    }
    // Trailing text after the array, or any earlier failure, turns the whole result into "error".
    if (r.failed() || !r.atEnd())
        return {QStringLiteral("error")};
    return out;
}

TEST(JsonReader, ReadsMembersOfEveryKind)
{
    EXPECT_EQ(readAll(QStringLiteral(R"( [ {"s":"a\"b\\c\u00e9\n","n":-12.5e3,"b":true,"z":null,"a":[1,{"x":[]}]} , {} ] )")),
              (QStringList{QStringLiteral("s=3:a\"b\\cé\n"), QStringLiteral("n=2:-12.5e3"), QStringLiteral("b=1:true"),
                           QStringLiteral("z=0:null"), QStringLiteral("a=4:[1,{\"x\":[]}]")}));
    EXPECT_TRUE(readAll(QStringLiteral("[]")).isEmpty());
    // A repeated key reads as its last value, as QJsonDocument does.
    EXPECT_EQ(readAll(QStringLiteral(R"([{"s":"first","s":"second"}])")), QStringList{QStringLiteral("s=3:second")});
}

// Refused inputs include leading zeros, a bare trailing dot, single quotes, unknown or short
// escapes, trailing or leading commas, a leading plus, a raw newline inside a string, an object
// where an array is expected, and text after the value.
TEST(JsonReader, RefusesWhatIsNotStrictJson)
{
    for (const char *bad : {"[", "[{]", "[{\"s\":}]", "[{\"s\" 1}]", "[{\"s\":01}]", "[{\"s\":1.}]",
                            "[{\"s\":'x'}]", "[{\"s\":\"a\\x\"}]", "[{\"s\":\"\\u12\"}]", "[{\"s\":tru}]",
                            "[{},]", "[,{}]", "[{\"s\":1,}]", "[{}] x", "{}", "[{\"s\":\"a\nb\"}]", "[{\"s\":+1}]"})
        EXPECT_EQ(readAll(QString::fromUtf8(bad)), QStringList{QStringLiteral("error")}) << bad;
}

// integer() accepts only values that are exactly whole and within qint64. 12.0 and 1e3 pass, but
// 12.5, 1e300 and one past the maximum give nullopt. readObject also works on a bare object
// without an enclosing array.
TEST(JsonReader, WholeNumbersOnly)
{
    const struct
    {
        const char *json;
        std::optional<qint64> value;
    } cases[] = {{"12", 12},
                 {"-9223372036854775808", std::numeric_limits<qint64>::min()},
                 {"9223372036854775808", std::nullopt},
                 {"12.0", 12},
                 {"1e3", 1000},
                 {"12.5", std::nullopt},
                 {"1e300", std::nullopt}};
    for (const auto &c : cases) {
        const QString text = QStringLiteral("{\"n\":%1}").arg(QLatin1String(c.json));
        JsonReader r(text);
        FlatJsonObject o;
        ASSERT_TRUE(r.readObject(o)) << c.json;
        EXPECT_EQ(FlatJsonObject::integer(*o.find(QLatin1String("n"))), c.value) << c.json;
    }
}

// The writer must escape quotes, backslashes, tabs, NUL and U+001F, and keep a non-BMP emoji, so
// that Qt accepts the result and the reader returns the identical string.
TEST(JsonReader, ReadsBackWhatTheWriterWrites)
{
    JsonWriter w;
    w.beginArray();
    w.beginObject();
    w.key(QLatin1String("s"));
    const QString tricky = QStringLiteral("quote\" slash\\ tab\t nul") + QChar(0) + QStringLiteral(" \x1f end 😀");
    w.value(tricky);
    w.endObject();
    w.endArray();
    ASSERT_TRUE(QJsonDocument::fromJson(w.text().toUtf8()).isArray()); // Qt agrees it is valid
    JsonReader r(w.text());
    FlatJsonObject o;
    ASSERT_TRUE(r.beginArray());
    ASSERT_TRUE(r.nextElement());
    ASSERT_TRUE(r.readObject(o));
    EXPECT_EQ(FlatJsonObject::text(*o.find(QLatin1String("s"))), tricky);
}

} // namespace
