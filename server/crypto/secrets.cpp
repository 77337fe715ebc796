// SPDX-License-Identifier: GPL-3.0-or-later
#include "crypto/secrets.h"

#include <sodium.h>

namespace Secrets {

namespace {

using Key = std::array<unsigned char, crypto_secretbox_KEYBYTES>;

// Derives the secretbox key as a generic (BLAKE2b) hash of the secret's UTF-8, keyed with the
// context string so it differs from any other hash of the same secret.
Key keyFrom(QStringView secret)
{
    static constexpr unsigned char kContext[] = "kovani.successor-box.v1";
    const QByteArray bytes = secret.toUtf8();
    Key key{};
    crypto_generichash(key.data(), key.size(), reinterpret_cast<const unsigned char *>(bytes.constData()),
                       static_cast<unsigned long long>(bytes.size()), kContext, sizeof kContext - 1);
    return key;
}

} // namespace

bool initialise()
{
    // sodium_init returns 0 on first success and 1 when already initialised, both accepted; only
    // -1 fails.
    return sodium_init() >= 0;
}

QString randomToken()
{
    QByteArray bytes(32, Qt::Uninitialized);
    randombytes_buf(bytes.data(), static_cast<size_t>(bytes.size()));
    // 32 bytes take 44 base64 characters including one '='; without padding the token is 43
    // characters.
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString randomCode(int length, QStringView alphabet)
{
    QString out;
    out.reserve(length);
    for (int i = 0; i < length; ++i)
        out.append(alphabet.at(randombytes_uniform(static_cast<uint32_t>(alphabet.size()))));
    return out;
}

QString hashOf(QStringView text)
{
    const QByteArray bytes = text.toUtf8();
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(digest, reinterpret_cast<const unsigned char *>(bytes.constData()),
                       static_cast<unsigned long long>(bytes.size()));
    // The 32-byte digest becomes 64 lowercase hex characters.
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(digest), sizeof digest).toHex());
}

bool equal(const QString &a, const QString &b)
{
    const QByteArray x = a.toUtf8();
    const QByteArray y = b.toUtf8();
    // Only the length is compared early; sodium_memcmp then takes the same time wherever the bytes
    // differ.
    if (x.size() != y.size())
        return false;
    return sodium_memcmp(x.constData(), y.constData(), static_cast<size_t>(x.size())) == 0;
}

QByteArray seal(const QByteArray &plain, QStringView secret)
{
    const Key key = keyFrom(secret);
    // Layout is nonce, then MAC and ciphertext: a 100-byte input gives 24 + 16 + 100 = 140 bytes.
    QByteArray box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size(), Qt::Uninitialized);
    auto *nonce = reinterpret_cast<unsigned char *>(box.data());
    // A fresh random nonce on every call, stored in the clear at the front, so sealing the same
    // data twice gives different boxes.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char *>(plain.constData()),
                          static_cast<unsigned long long>(plain.size()), nonce, key.data());
    return box;
}

std::optional<QByteArray> open(const QByteArray &box, QStringView secret)
{
    const qsizetype overhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    // Anything shorter than nonce plus MAC cannot be a box.
    if (box.size() < overhead)
        return std::nullopt;
    const Key key = keyFrom(secret);
    const auto *nonce = reinterpret_cast<const unsigned char *>(box.constData());
    QByteArray plain(box.size() - overhead, Qt::Uninitialized);
    // Fails when the secret is wrong or any byte was changed; the half-filled buffer is then
    // dropped.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char *>(plain.data()), nonce + crypto_secretbox_NONCEBYTES,
                                   static_cast<unsigned long long>(box.size() - crypto_secretbox_NONCEBYTES), nonce,
                                   key.data())
        != 0)
        return std::nullopt;
    return plain;
}

} // namespace Secrets
