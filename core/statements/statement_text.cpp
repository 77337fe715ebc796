// SPDX-License-Identifier: GPL-3.0-or-later
#include "statements/statement_text.h"

#include <QStringDecoder>

namespace {

// Windows-1252 differs from ISO-8859-1 only in 0x80-0x9F; the five unused codes stay
// as the control characters ISO-8859-1 gives them.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString fromCp1252(const QByteArray &bytes)
{
    // Each byte becomes exactly one UTF-16 unit, so the string is sized to the byte count and
    // filled in place.
    QString out(bytes.size(), Qt::Uninitialized);
    QChar *d = out.data();
    for (const char ch : bytes) {
        // Bytes 0x80 to 0x9F are looked up in the table; every other byte has the same value as
        // its code point.
        const auto b = static_cast<unsigned char>(ch);
        *d++ = QChar(b >= 0x80 && b < 0xA0 ? kCp1252High[b - 0x80] : char16_t(b));
    }
    return out;
}

// UTF-16 without its mark: ASCII text then has a zero in every other byte.
std::optional<QStringConverter::Encoding> unmarkedUtf16(const QByteArray &bytes)
{
    // Up to the first 1024 bytes are looked at, rounded down to an even count so every pair is
    // complete. Fewer than four bytes tell too little.
    const qsizetype n = std::min<qsizetype>(bytes.size(), 1024) & ~qsizetype(1);
    if (n < 4)
        return std::nullopt;
    qsizetype evenZeros = 0;
    qsizetype oddZeros = 0;
    for (qsizetype i = 0; i < n; i += 2) {
        evenZeros += bytes[i] == 0;
        oddZeros += bytes[i + 1] == 0;
    }
    const qsizetype pairs = n / 2;
    // In little-endian, "A" is 41 00, so the odd bytes are zero. With 512 pairs this needs at
    // least 410 zero odd bytes (80%) and at most 51 zero even bytes (under 10%).
    if (oddZeros * 10 >= pairs * 8 && evenZeros * 10 < pairs)
        return QStringConverter::Utf16LE;
    if (evenZeros * 10 >= pairs * 8 && oddZeros * 10 < pairs)
        return QStringConverter::Utf16BE;
    return std::nullopt;
}

// Text files hold no NUL and hardly any other control character.
bool looksBinary(QStringView text)
{
    qsizetype controls = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == 0)
            return true;
        if (u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r' && u != u'\f')
            ++controls;
    }
    // More than one control character per hundred characters counts as binary.
    return controls * 100 > text.size();
}

} // namespace

StatementText StatementText::decode(const QByteArray &bytes)
{
    // A file of nothing but blanks and line breaks is empty.
    if (bytes.trimmed().isEmpty())
        return {{}, QStringLiteral("The file is empty.")};
    const QByteArray utf8Mark("\xEF\xBB\xBF", 3);
    QString text;
    std::optional<QStringConverter::Encoding> utf16;
    // A byte-order mark settles UTF-16 and its byte order.
    if (bytes.startsWith("\xFF\xFE"))
        utf16 = QStringConverter::Utf16LE;
    else if (bytes.startsWith("\xFE\xFF"))
        utf16 = QStringConverter::Utf16BE;
    else if (!bytes.startsWith(utf8Mark))
        utf16 = unmarkedUtf16(bytes);

    if (utf16) {
        QStringDecoder decoder(*utf16);
        text = decoder(bytes);
        // Text that fails as UTF-16 is cleared, which leads to the binary-data error below.
        if (decoder.hasError())
            text.clear();
    } else {
        QStringDecoder decoder(QStringConverter::Utf8);
        text = decoder(bytes);
        // Bytes that are not valid UTF-8 are read as Windows-1252, which maps every byte and so
        // cannot fail.
        if (decoder.hasError())
            text = fromCp1252(bytes);
    }
    // A leading U+FEFF mark is removed, so it cannot end up in the first CSV cell or hide a format
    // marker.
    if (!text.isEmpty() && text.front() == QChar(0xFEFF))
        text.remove(0, 1);
    if (text.isEmpty() || looksBinary(text))
        return {{}, QStringLiteral("This file holds binary data, not a statement. Kovani reads CSV, OFX, QFX and QIF files.")};
    // Checked again after decoding and mark removal, for whitespace the byte-level check did not
    // treat as blank.
    if (text.trimmed().isEmpty())
        return {{}, QStringLiteral("The file is empty.")};
    return {text, {}};
}
