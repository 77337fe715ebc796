// SPDX-License-Identifier: GPL-3.0-or-later
#include "crypto/password_hasher.h"

#include <QThread>

#include <sodium.h>

namespace {

// Holds one of the hasher's slots for the life of a hash.
class SlotGuard
{
public:
    // Blocks until a slot is free; the destructor gives it back on every exit path, including
    // hash's early return on failure.
    explicit SlotGuard(QSemaphore &s) : m_s(s) { m_s.acquire(); }
    ~SlotGuard() { m_s.release(); }
    SlotGuard(const SlotGuard &) = delete;
    SlotGuard &operator=(const SlotGuard &) = delete;

private:
    QSemaphore &m_s;
};

} // namespace

PasswordHasher::Cost PasswordHasher::interactive()
{
    return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

PasswordHasher::Cost PasswordHasher::minimal()
{
    return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN};
}

// One slot per core that Qt reports, and never fewer than one.
PasswordHasher::PasswordHasher(Cost cost) : m_cost(cost), m_slots(qMax(1, QThread::idealThreadCount()))
{
    // Made once at the configured cost, so checking against it takes as long as checking a real
    // hash.
    m_dummyHash = hash(QStringLiteral("kovani-dummy-password"));
}

QString PasswordHasher::hash(const QString &password)
{
    const QByteArray utf8 = password.toUtf8();
    // crypto_pwhash_str writes a NUL-terminated ASCII string holding the algorithm, cost, salt and
    // hash, which is all verify later needs.
    char out[crypto_pwhash_STRBYTES];
    SlotGuard slot(m_slots);
    if (crypto_pwhash_str(out, utf8.constData(), static_cast<unsigned long long>(utf8.size()), m_cost.operations,
                          m_cost.memoryBytes)
        != 0)
        return {};
    return QString::fromLatin1(out);
}

bool PasswordHasher::verify(const QString &storedHash, const QString &password)
{
    const QByteArray stored = storedHash.toLatin1();
    const QByteArray utf8 = password.toUtf8();
    SlotGuard slot(m_slots);
    // The cost is read from the stored string, not from m_cost, so hashes made at another cost
    // still verify.
    return crypto_pwhash_str_verify(stored.constData(), utf8.constData(), static_cast<unsigned long long>(utf8.size()))
        == 0;
}

void PasswordHasher::verifyAgainstDummy(const QString &password)
{
    (void)verify(m_dummyHash, password);
}
