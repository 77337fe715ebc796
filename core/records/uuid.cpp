// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/uuid.h"

#include <QRandomGenerator>

#include <array>

// 128 random bits come from the system generator as four 32-bit words. They are split into bytes,
// low byte first, so byte i is taken from word i/4.
QString newUuid()
{
    std::array<quint32, 4> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    std::array<quint8, 16> bytes{};
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = quint8(words[i / 4] >> (8 * (i % 4)));
    // These two lines set the version-4 nibble and the variant bits; every other bit stays random.
    bytes[6] = quint8((bytes[6] & 0x0F) | 0x40);
    bytes[8] = quint8((bytes[8] & 0x3F) | 0x80);

    static constexpr char16_t kHex[] = u"0123456789abcdef";
    QString out;
    out.reserve(36);
    for (size_t i = 0; i < bytes.size(); ++i) {
        // Hyphens before bytes 4, 6, 8 and 10 group the 32 hex digits as 8-4-4-4-12, for 36
        // characters in all.
        if (i == 4 || i == 6 || i == 8 || i == 10)
            out.append(u'-');
        out.append(QChar(kHex[bytes[i] >> 4]));
        out.append(QChar(kHex[bytes[i] & 0x0F]));
    }
    return out;
}
