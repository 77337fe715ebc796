// SPDX-License-Identifier: GPL-3.0-or-later
#include "host_arguments.h"

#include <optional>

namespace {

bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

void appendUtf8(std::string &out, char32_t cp)
{
    // Encodes one code point in one to four bytes, e.g. U+00E9 gives 0xC0|3 = 0xC3 and 0x80|0x29 =
    // 0xA9.
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        // Only code points from 0x10000 up reach here, and those come only from surrogate pairs.
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::optional<std::string> convert(const std::u16string &word)
{
    std::string out;
    // At least one byte per UTF-16 unit, so this is a lower bound on the result's size.
    out.reserve(word.size());
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char16_t c = word[i];
        if (isHighSurrogate(c)) {
            // A high surrogate at the end, or one followed by anything but a low surrogate, makes
            // the whole word unconvertible.
            if (i + 1 >= word.size() || !isLowSurrogate(word[i + 1]))
                return std::nullopt;
            // E.g. 0xD83D 0xDE00: (0x3D << 10) + 0x200 + 0x10000 = 0x1F600.
            const char32_t cp = 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (word[i + 1] - 0xDC00);
            appendUtf8(out, cp);
            // Skips the low surrogate that was just consumed.
            ++i;
        } else if (isLowSurrogate(c)) {
            // A low surrogate with no high one before it is unpaired.
            return std::nullopt;
        } else {
            appendUtf8(out, c);
        }
    }
    return out;
}

} // namespace

std::vector<std::string> HostArguments::toUtf8(const std::vector<std::u16string> &commandLine)
{
    std::vector<std::string> out;
    // Starts at 1 to skip the program path; an empty command line gives an empty list.
    for (std::size_t i = 1; i < commandLine.size(); ++i)
        out.push_back(convert(commandLine[i]).value_or(std::string()));
    return out;
}

QStringList HostArguments::toStringList(const std::vector<std::string> &utf8)
{
    QStringList out;
    out.reserve(static_cast<qsizetype>(utf8.size()));
    for (const std::string &word : utf8)
        out << QString::fromUtf8(word.data(), static_cast<qsizetype>(word.size()));
    return out;
}
