// SPDX-License-Identifier: GPL-3.0-or-later
// The copy of notification texts into the Windows shell's fixed buffers (szInfoTitle and szInfo),
// checked here with wchar_t values standing for UTF-16 code units.
#include "platform/fit_wide_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

namespace {

// A money bag emoji, U+1F4B0, as its UTF-16 surrogate pair.
const std::wstring kPair = {wchar_t(0xD83D), wchar_t(0xDCB0)};

} // namespace

TEST(FitWideText, CopiesWhatFitsAndCutsTheRestWithAnEllipsisWithoutPartingAPair)
{
    struct Case
    {
        const char *name;
        std::size_t size;
        std::wstring text;
        std::wstring expected;
    };
    const Case cases[] = {
        {"fits", 6, L"abc", L"abc"},
        {"exactly full", 6, L"abcde", L"abcde"},
        {"one too long", 6, L"abcdef", L"abcd\u2026"},
        {"far too long", 6, std::wstring(300, L'x'), L"xxxx\u2026"},
        {"pair fits whole", 6, L"ab" + kPair + L"c", L"ab" + kPair + L"c"},
        {"pair at the cut", 6, L"abc" + kPair + L"d", L"abc\u2026"},
        {"pair just before the cut", 6, L"ab" + kPair + L"cd", L"ab" + kPair + L"\u2026"},
        {"empty", 6, L"", L""},
        {"room for the terminator only", 1, L"abc", L""},
        {"room for the ellipsis only", 2, L"abc", L"\u2026"},
        {"shell's title buffer", 64, std::wstring(100, L't'), std::wstring(62, L't') + L"\u2026"},
        {"shell's body buffer, exactly full", 256, std::wstring(255, L'b'), std::wstring(255, L'b')},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The buffer sits in a larger one filled with a marker: nothing may be written past it.
        std::array<wchar_t, 300> memory;
        memory.fill(L'#');
        const std::size_t copied = fitWideText(c.text, memory.data(), c.size);
        EXPECT_EQ(std::wstring(memory.data()), c.expected);
        EXPECT_EQ(copied, c.expected.size());
        EXPECT_TRUE(std::all_of(memory.begin() + c.size, memory.end(), [](wchar_t w) { return w == L'#'; }));
    }
}

TEST(FitWideText, LeavesAZeroSizedBufferAlone)
{
    wchar_t untouched = L'#';
    EXPECT_EQ(fitWideText(L"abc", &untouched, 0), 0u);
    EXPECT_EQ(untouched, L'#');
}
