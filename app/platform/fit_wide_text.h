// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// No Qt here: the Windows shell code includes this too, and is built without Qt.
#include <cstddef>
#include <string_view>

// Copies `text` into the fixed buffer of `size` characters, always terminated; returns how
// many characters were copied. Text that does not fit ends in an ellipsis, and the cut never
// parts a UTF-16 surrogate pair (half a pair would show as a broken glyph). The Windows shell's
// structures carry text in buffers like these.
inline std::size_t fitWideText(std::wstring_view text, wchar_t *buffer, std::size_t size)
{
    if (size == 0)
        return 0;
    std::size_t length = text.size();
    const bool cut = length > size - 1;
    if (cut) {
        length = size >= 2 ? size - 2 : 0; // room for the ellipsis and the terminator
        const auto isHighSurrogate = [](wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; };
        if (length > 0 && isHighSurrogate(text[length - 1]))
            --length;
    }
    text.copy(buffer, length);
    if (cut && size >= 2)
        buffer[length++] = L'\u2026';
    buffer[length] = L'\0';
    return length;
}

template <std::size_t N>
std::size_t fitWideText(std::wstring_view text, wchar_t (&buffer)[N])
{
    return fitWideText(text, buffer, N);
}
