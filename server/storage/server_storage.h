// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mail/outbox_mail.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <optional>
#include <stdexcept>

// A storage failure (connection lost, disk full); the request fails with a server error.
class StorageError : public std::runtime_error
{
public:
    explicit StorageError(const std::string &what) : std::runtime_error(what) {}
};

struct AccountRow {
    qint64 id = 0;
    QString email;
    QString displayName;
    QString passwordHash;
    bool verified = false;
    std::optional<QString> avatarUpdatedAt;
};

enum class CodePurpose { VerifyEmail, ResetPassword };
enum class CodeCheck { Accepted, Wrong, Missing };

struct NewSession {
    qint64 accountId = 0;
    QString family;
    QString accessHash;
    QString refreshHash;
    qint64 accessExpiresMs = 0;
    qint64 refreshExpiresMs = 0;
    QString device;
    QString deviceName;
    qint64 createdMs = 0;
};

// One refresh token's session row; a rotated row keeps the sealed successor for the grace window.
struct RefreshRow {
    qint64 id = 0;
    qint64 accountId = 0;
    QString family;
    qint64 refreshExpiresMs = 0;
    std::optional<qint64> replacedMs;
    QByteArray successorBox;
};

// One synced record as the service keeps it: its normalised JSON and what the merge needs.
struct StoredRecord {
    QString kind;
    QString recordId;
    qint64 updatedUs = 0;
    bool deleted = false;
    QString walletId;
    QString body;
};

struct RecordPage {
    QList<StoredRecord> records;
    qint64 cursor = 0;
    bool hasMore = false;
};

// Everything the account service keeps. Every call is scoped to one account where records,
// codes or sessions are concerned. Implementations must be usable from several threads at once.
class ServerStorage
{
public:
    virtual ~ServerStorage() = default;

    [[nodiscard]] virtual std::optional<AccountRow> accountByEmail(const QString &email) = 0;
    [[nodiscard]] virtual std::optional<AccountRow> accountById(qint64 id) = 0;
    // None when the e-mail is taken (another request registered it first).
    [[nodiscard]] virtual std::optional<qint64> createAccount(const QString &email, const QString &displayName,
                                                              const QString &passwordHash, qint64 nowMs) = 0;
    virtual void updateRegistration(qint64 id, const QString &displayName, const QString &passwordHash) = 0;
    virtual void markVerified(qint64 id) = 0;
    virtual void setPasswordHash(qint64 id, const QString &passwordHash) = 0;
    virtual void setDisplayName(qint64 id, const QString &displayName) = 0;
    virtual void setAvatar(qint64 id, const QByteArray &jpeg, const QString &stamp) = 0;
    virtual void clearAvatar(qint64 id) = 0;
    [[nodiscard]] virtual std::optional<QByteArray> avatar(qint64 id) = 0;
    // Erases the account with its records, codes, sessions and photo.
    virtual void deleteAccount(qint64 id) = 0;

    // Replaces any earlier code of the same purpose: only the newest one is live.
    virtual void replaceCode(qint64 accountId, CodePurpose purpose, const QString &codeHash, qint64 expiresMs) = 0;
    // Atomically checks a guess: a right one is used up, a wrong one counts, and the code is
    // burned at `maxAttempts` wrong guesses.
    [[nodiscard]] virtual CodeCheck consumeCode(qint64 accountId, CodePurpose purpose, const QString &guessHash,
                                                qint64 nowMs, int maxAttempts) = 0;

    virtual void createSession(const NewSession &session) = 0;
    [[nodiscard]] virtual std::optional<qint64> accountForAccessToken(const QString &accessHash, qint64 nowMs) = 0;
    [[nodiscard]] virtual std::optional<RefreshRow> sessionByRefreshHash(const QString &refreshHash) = 0;
    // Marks `rowId` replaced and inserts its successor in one transaction; false when another
    // request replaced it first (then nothing is written).
    [[nodiscard]] virtual bool rotateSession(qint64 rowId, qint64 nowMs, const QByteArray &successorBox,
                                             const NewSession &successor) = 0;
    virtual void endSessionFamily(const QString &family) = 0;
    virtual void endAllSessions(qint64 accountId) = 0;

    [[nodiscard]] virtual QSet<QString> walletIdsOf(qint64 accountId) = 0;
    // The ids among `walletIds` that belong to some other account.
    [[nodiscard]] virtual QSet<QString> walletIdsOfOthers(qint64 accountId, const QSet<QString> &walletIds) = 0;
    // Stores each record that is new or later than the stored one (on equal stamps, the one
    // with the greater text), each with the account's next change number, in one transaction.
    // Returns how many were stored.
    virtual int applyPush(qint64 accountId, const QList<StoredRecord> &records) = 0;
    [[nodiscard]] virtual RecordPage changesSince(qint64 accountId, qint64 since, int limit) = 0;

    // The mail outbox: mails wait here until the sender hands them to the mail server.
    virtual void enqueueMail(const QString &to, const QString &subject, const QString &text, qint64 nowMs,
                             qint64 expiresMs) = 0;
    // Takes up to `limit` mails due at `nowMs` for this sender until `claimedUntilMs` (a mail
    // another sender claimed first is left to it) and counts the attempt.
    [[nodiscard]] virtual QList<OutboxMail> claimDueMail(qint64 nowMs, qint64 claimedUntilMs, int limit) = 0;
    virtual void deferMail(qint64 id, qint64 nextAttemptMs) = 0;
    virtual void removeMail(qint64 id) = 0;
    // Deletes the mails that expired unsent; returns how many.
    virtual int dropExpiredMail(qint64 nowMs) = 0;
    [[nodiscard]] virtual std::optional<qint64> nextMailDue() = 0;
};
