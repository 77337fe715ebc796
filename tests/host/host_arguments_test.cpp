// SPDX-License-Identifier: GPL-3.0-or-later
#include "host_arguments.h"

#include <gtest/gtest.h>

namespace {

// One conversion case: the UTF-16 words of a command line, program path first, and the UTF-8 words
// expected once that path is dropped.
struct Case
{
    const char *name;
    std::vector<std::u16string> commandLine;
    std::vector<std::string> expected;
};

// The surrogate cases expect a word holding a broken surrogate to come back empty while the words
// after it still convert, and an empty word keeps its place in the list instead of being dropped.
const Case kCases[] = {
    {"program path only", {u"C:\\Kovani\\kovani.exe"}, {}},
    {"plain words", {u"kovani", u"--self-test", u"kovani://add?text=Hi"}, {"--self-test", "kovani://add?text=Hi"}},
    {"two- and three-byte characters", {u"kovani", u"₹500 café"}, {"\xE2\x82\xB9" "500 caf\xC3\xA9"}},
    {"a surrogate pair becomes four bytes", {u"kovani", u"\U0001F600"}, {"\xF0\x9F\x98\x80"}},
    {"an unpaired high surrogate empties only its word",
     {u"kovani", std::u16string(u"a") + char16_t(0xD83D) + u"b", u"next"},
     {"", "next"}},
    {"a lone low surrogate at the end", {u"kovani", std::u16string(u"x") + char16_t(0xDE00)}, {""}},
    {"an empty word stays", {u"kovani", u"", u"z"}, {"", "z"}},
};

} // namespace

TEST(HostArguments, ConvertsEachWordAfterTheProgramPath)
{
    // Each case's name goes into the failure message, so a mismatch names the case that broke.
    for (const Case &c : kCases)
        EXPECT_EQ(HostArguments::toUtf8(c.commandLine), c.expected) << c.name;
}

TEST(HostArguments, ReachTheAppAsText)
{
    // The empty word stays in place as an empty string, and the percent escapes in the link come
    // through as written, not decoded.
    const QStringList words = HostArguments::toStringList({"₹500", "", "kovani://add?text=a%20b"});
    EXPECT_EQ(words, (QStringList{QStringLiteral("₹500"), QString(), QStringLiteral("kovani://add?text=a%20b")}));
}
