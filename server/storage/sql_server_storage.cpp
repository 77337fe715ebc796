// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/sql_server_storage.h"

#include "crypto/secrets.h"

#include <QAtomicInteger>
#include <QMutexLocker>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

namespace {

// Numbers each storage object, so two storages in one process never share connection names.
QAtomicInteger<quint64> g_instances{0};

// Adds the failing step's label to the driver's error text, so a StorageError tells a failed
// prepare from a failed query.
[[noreturn]] void fail(const QSqlQuery &q, const char *what)
{
    throw StorageError(std::string(what) + ": " + q.lastError().text().toStdString());
}

// A prepared statement that throws StorageError instead of returning false.
class Statement
{
public:
    // Forward-only results are read once, in order, which is all the callers here do; a statement
    // that fails to prepare throws at once.
    Statement(const QSqlDatabase &db, const QString &sql) : m_q(db)
    {
        m_q.setForwardOnly(true);
        if (!m_q.prepare(sql))
            fail(m_q, "prepare");
    }
    // Binds the values to the ? placeholders in argument order and executes; returning itself lets
    // a one-shot statement be built, run and dropped in one expression.
    template<typename... Values>
    Statement &run(const Values &...values)
    {
        (m_q.addBindValue(QVariant::fromValue(values)), ...);
        if (!m_q.exec())
            fail(m_q, "query");
        return *this;
    }
    bool next() { return m_q.next(); }
    [[nodiscard]] QVariant at(int i) const { return m_q.value(i); }
    [[nodiscard]] int affected() const { return m_q.numRowsAffected(); }

private:
    QSqlQuery m_q;
};

void execute(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql))
        fail(q, "statement");
}

// One database transaction, rolled back unless committed. SQLite write transactions take the
// write lock up front, so that two writers never deadlock upgrading read locks.
class Transaction
{
public:
    // The transaction belongs to the connection, so every statement meant to be inside it must use
    // the same `db`.
    Transaction(const QSqlDatabase &db, bool sqlite) : m_db(db)
    {
        execute(m_db, sqlite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
    }
    ~Transaction()
    {
        // Any exit before commit, a thrown StorageError or an early return such as
        // rotateSession's, undoes the writes; the ROLLBACK result is ignored because a destructor
        // must not throw.
        if (!m_done) {
            QSqlQuery q(m_db);
            q.exec(QStringLiteral("ROLLBACK"));
        }
    }
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;
    void commit()
    {
        // `m_done` is set only after COMMIT succeeds, so a failed COMMIT is still rolled back by
        // the destructor.
        execute(m_db, QStringLiteral("COMMIT"));
        m_done = true;
    }

private:
    QSqlDatabase m_db;
    bool m_done = false;
};

QString purposeText(CodePurpose p)
{
    // The stored text is part of the email_codes key, so each account holds at most one code per
    // purpose.
    return p == CodePurpose::VerifyEmail ? QStringLiteral("verify") : QStringLiteral("reset");
}

// QtSql binds a null QString as SQL NULL; columns that are NOT NULL want an empty text instead.
QString textOrEmpty(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

// The schema, one list of statements per version. `%ID` and `%BLOB` take each dialect's spelling.
const QList<QStringList> &migrations()
{
    // List n holds the statements of schema version n+1. A database runs only the lists past its
    // recorded version, so an edited earlier list never reaches existing databases; schema changes
    // go in a new list at the end.
    static const QList<QStringList> all = {
        {
            QStringLiteral("CREATE TABLE accounts (id %ID, email TEXT NOT NULL UNIQUE, display_name TEXT NOT NULL,"
                           " password_hash TEXT NOT NULL, verified INTEGER NOT NULL DEFAULT 0, avatar %BLOB,"
                           " avatar_updated_at TEXT, change_seq BIGINT NOT NULL DEFAULT 0,"
                           " created_ms BIGINT NOT NULL)"),
            QStringLiteral("CREATE TABLE email_codes (account_id BIGINT NOT NULL, purpose TEXT NOT NULL,"
                           " code_hash TEXT NOT NULL, expires_ms BIGINT NOT NULL, attempts INTEGER NOT NULL DEFAULT 0,"
                           " PRIMARY KEY (account_id, purpose))"),
            QStringLiteral("CREATE TABLE sessions (id %ID, account_id BIGINT NOT NULL, family TEXT NOT NULL,"
                           " access_hash TEXT NOT NULL UNIQUE, refresh_hash TEXT NOT NULL UNIQUE,"
                           " access_expires_ms BIGINT NOT NULL, refresh_expires_ms BIGINT NOT NULL,"
                           " replaced_ms BIGINT, successor_box %BLOB, device TEXT NOT NULL, device_name TEXT NOT NULL,"
                           " created_ms BIGINT NOT NULL)"),
            QStringLiteral("CREATE INDEX sessions_family ON sessions (family)"),
            QStringLiteral("CREATE INDEX sessions_account ON sessions (account_id)"),
            QStringLiteral("CREATE TABLE records (account_id BIGINT NOT NULL, kind TEXT NOT NULL,"
                           " record_id TEXT NOT NULL, updated_us BIGINT NOT NULL, deleted INTEGER NOT NULL,"
                           " wallet_id TEXT NOT NULL, body TEXT NOT NULL, seq BIGINT NOT NULL,"
                           " PRIMARY KEY (account_id, kind, record_id))"),
            QStringLiteral("CREATE INDEX records_feed ON records (account_id, seq)"),
            QStringLiteral("CREATE INDEX records_by_id ON records (kind, record_id)"),
        },
        {
            // Mails wait here for the sender; a delivered or expired one is deleted, so the
            // codes in them stay only as long as they are useful.
            QStringLiteral("CREATE TABLE mail_outbox (id %ID, recipient TEXT NOT NULL, subject TEXT NOT NULL,"
                           " body TEXT NOT NULL, created_ms BIGINT NOT NULL, next_attempt_ms BIGINT NOT NULL,"
                           " expires_ms BIGINT NOT NULL, attempts INTEGER NOT NULL DEFAULT 0)"),
            QStringLiteral("CREATE INDEX mail_outbox_due ON mail_outbox (next_attempt_ms)"),
        },
        {
            // Only wallets are ever looked up by id across accounts. Indexing every record by
            // its random id cost a scattered index write per pushed record, which made a large
            // first push slow down as the ledger grew.
            QStringLiteral("DROP INDEX records_by_id"),
            QStringLiteral("CREATE INDEX records_wallet_ids ON records (record_id) WHERE kind = 'wallet'"),
        },
    };
    // Built once, on first use, by a thread-safe static initialisation.
    return all;
}

AccountRow accountFrom(const Statement &s)
{
    // Column positions follow kAccountColumns; changing that SELECT means changing these indexes.
    AccountRow a;
    a.id = s.at(0).toLongLong();
    a.email = s.at(1).toString();
    a.displayName = s.at(2).toString();
    a.passwordHash = s.at(3).toString();
    a.verified = s.at(4).toInt() != 0;
    // A NULL stamp means no photo and leaves avatarUpdatedAt empty.
    if (!s.at(5).isNull())
        a.avatarUpdatedAt = s.at(5).toString();
    return a;
}

// Ends in a space so a WHERE clause can be appended directly.
const QString kAccountColumns =
    QStringLiteral("SELECT id, email, display_name, password_hash, verified, avatar_updated_at FROM accounts ");

} // namespace

void applyPostgresConninfo(QSqlDatabase &db, const QString &conninfo)
{
    // Splits on spaces into key=value words; the five known keys go to QSqlDatabase's own setters
    // and every other word becomes a connect option, joined by ';'. E.g. "host=db port=5432
    // sslmode=require" sets host and port and leaves "sslmode=require" as the options.
    QStringList rest;
    const QStringList parts = conninfo.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        const QString key = part.section(QLatin1Char('='), 0, 0);
        // section(..., 1) keeps everything after the first '=', so a value that itself contains
        // '=' stays whole.
        const QString value = part.section(QLatin1Char('='), 1);
        if (key == QLatin1String("host"))
            db.setHostName(value);
        else if (key == QLatin1String("port"))
            db.setPort(value.toInt());
        else if (key == QLatin1String("dbname"))
            db.setDatabaseName(value);
        else if (key == QLatin1String("user"))
            db.setUserName(value);
        else if (key == QLatin1String("password"))
            db.setPassword(value);
        else
            rest.append(part);
    }
    db.setConnectOptions(rest.join(QLatin1Char(';')));
}

// connection() appends the thread id to this prefix to name each thread's connection.
SqlServerStorage::SqlServerStorage(StorageLocation location)
    : m_location(std::move(location)), m_prefix(QStringLiteral("kovani-server-%1-").arg(++g_instances))
{
}

SqlServerStorage::~SqlServerStorage()
{
    // Locked because connection() adds names from other threads.
    QMutexLocker lock(&m_namesLock);
    for (const QString &name : std::as_const(m_connectionNames))
        QSqlDatabase::removeDatabase(name);
}

SqlServerStorage::Opened SqlServerStorage::open(const StorageLocation &location)
{
    // Opening one connection and migrating up front makes a bad location or schema fail at
    // start-up, reported as text with no storage.
    std::unique_ptr<SqlServerStorage> storage(new SqlServerStorage(location));
    try {
        (void)storage->connection();
        storage->migrate();
    } catch (const StorageError &e) {
        return {nullptr, QString::fromStdString(e.what())};
    }
    return {std::move(storage), {}};
}

QSqlDatabase SqlServerStorage::connection()
{
    // Each thread gets its own connection, since a QSqlDatabase connection may be used only in the
    // thread that created it; the name ties the connection to this storage and this thread.
    const QString name = m_prefix + QString::number(reinterpret_cast<quintptr>(QThread::currentThreadId()));
    if (QSqlDatabase::contains(name)) {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.isOpen())
            return db;
    }
    // A name that exists but is closed, e.g. after a failed open, is opened again with the same
    // settings instead of being added again.
    QSqlDatabase db = QSqlDatabase::contains(name)
        ? QSqlDatabase::database(name, false)
        : QSqlDatabase::addDatabase(isPostgres() ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE"), name);
    {
        QMutexLocker lock(&m_namesLock);
        // Checked before appending because a reopened name is already listed.
        if (!m_connectionNames.contains(name))
            m_connectionNames.append(name);
    }
    if (isPostgres())
        applyPostgresConninfo(db, m_location.postgresConninfo);
    else
        db.setDatabaseName(m_location.sqlitePath);
    if (!db.open())
        throw StorageError("cannot open the database: " + db.lastError().text().toStdString());
    if (!isPostgres()) {
        // Waits up to 15 s for another writer's lock instead of failing at once; with WAL, readers
        // and the single writer do not block each other. The per-connection settings are applied
        // again on every new thread's connection.
        execute(db, QStringLiteral("PRAGMA busy_timeout = 15000"));
        execute(db, QStringLiteral("PRAGMA journal_mode = WAL"));
        // An answered push must survive a crash of the process or of the machine.
        execute(db, QStringLiteral("PRAGMA synchronous = FULL"));
        // Record keys are random, so a push touches index pages all over the file; with the
        // default 2 MB cache a large account read most of them back from the file again for
        // every page of a push.
        execute(db, QStringLiteral("PRAGMA cache_size = -65536"));
    }
    return db;
}

void SqlServerStorage::migrate()
{
    // Called once from open, before the storage is shared.
    QSqlDatabase db = connection();
    // Created outside the transaction so the version table exists before it is locked and read.
    execute(db, QStringLiteral("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)"));
    // On SQLite BEGIN IMMEDIATE already takes the write lock; on PostgreSQL the version table is
    // locked, so two servers starting at once migrate one after the other.
    Transaction tx(db, !isPostgres());
    if (isPostgres())
        execute(db, QStringLiteral("LOCK TABLE schema_version IN EXCLUSIVE MODE"));
    // The query is finished before the schema changes: SQLite refuses to drop an index while
    // a statement is still reading on the same connection.
    const int version = [&] {
        Statement current(db, QStringLiteral("SELECT MAX(version) FROM schema_version"));
        current.run();
        // MAX over an empty table is a single NULL row, read as 0, so a new database starts at
        // version 0.
        return current.next() ? current.at(0).toInt() : 0;
    }();
    const QList<QStringList> &all = migrations();
    // A version past the known lists means a newer schema; the throw rolls the transaction back
    // and nothing changes.
    if (version > all.size())
        throw StorageError("the database was made by a newer kovani-server (schema version "
                           + std::to_string(version) + ")");
    // Each applied version writes its own row: a database at version 1 runs lists 1 and 2 and
    // records 2 and 3. All of it commits together, so a failing statement leaves the old version
    // in place.
    for (int v = version; v < all.size(); ++v) {
        for (QString sql : all.at(v)) {
            sql.replace(QLatin1String("%ID"), isPostgres() ? QLatin1String("BIGSERIAL PRIMARY KEY")
                                                           : QLatin1String("INTEGER PRIMARY KEY AUTOINCREMENT"));
            sql.replace(QLatin1String("%BLOB"), isPostgres() ? QLatin1String("BYTEA") : QLatin1String("BLOB"));
            execute(db, sql);
        }
        Statement(db, QStringLiteral("INSERT INTO schema_version (version) VALUES (?)")).run(v + 1);
    }
    tx.commit();
}

std::optional<AccountRow> SqlServerStorage::accountByEmail(const QString &email)
{
    Statement s(connection(), kAccountColumns + QStringLiteral("WHERE email = ?"));
    s.run(email);
    if (!s.next())
        return std::nullopt;
    return accountFrom(s);
}

std::optional<AccountRow> SqlServerStorage::accountById(qint64 id)
{
    Statement s(connection(), kAccountColumns + QStringLiteral("WHERE id = ?"));
    s.run(id);
    if (!s.next())
        return std::nullopt;
    return accountFrom(s);
}

std::optional<qint64> SqlServerStorage::createAccount(const QString &email, const QString &displayName,
                                                      const QString &passwordHash, qint64 nowMs)
{
    // ON CONFLICT DO NOTHING turns a taken e-mail into an empty result instead of a constraint
    // error, so the loser of two racing registrations gets nullopt. New rows start unverified with
    // change_seq 0.
    Statement s(connection(),
                QStringLiteral("INSERT INTO accounts (email, display_name, password_hash, created_ms) VALUES (?, ?, ?, ?)"
                               " ON CONFLICT (email) DO NOTHING RETURNING id"));
    s.run(email, displayName, passwordHash, nowMs);
    if (!s.next())
        return std::nullopt;
    return s.at(0).toLongLong();
}

void SqlServerStorage::updateRegistration(qint64 id, const QString &displayName, const QString &passwordHash)
{
    // The verified = 0 condition makes this a no-op for an account that is already verified.
    Statement(connection(),
              QStringLiteral("UPDATE accounts SET display_name = ?, password_hash = ? WHERE id = ? AND verified = 0"))
        .run(displayName, passwordHash, id);
}

void SqlServerStorage::markVerified(qint64 id)
{
    Statement(connection(), QStringLiteral("UPDATE accounts SET verified = 1 WHERE id = ?")).run(id);
}

void SqlServerStorage::setPasswordHash(qint64 id, const QString &passwordHash)
{
    Statement(connection(), QStringLiteral("UPDATE accounts SET password_hash = ? WHERE id = ?")).run(passwordHash, id);
}

void SqlServerStorage::setDisplayName(qint64 id, const QString &displayName)
{
    Statement(connection(), QStringLiteral("UPDATE accounts SET display_name = ? WHERE id = ?")).run(displayName, id);
}

void SqlServerStorage::setAvatar(qint64 id, const QByteArray &jpeg, const QString &stamp)
{
    Statement(connection(), QStringLiteral("UPDATE accounts SET avatar = ?, avatar_updated_at = ? WHERE id = ?"))
        .run(jpeg, stamp, id);
}

void SqlServerStorage::clearAvatar(qint64 id)
{
    Statement(connection(), QStringLiteral("UPDATE accounts SET avatar = NULL, avatar_updated_at = NULL WHERE id = ?"))
        .run(id);
}

std::optional<QByteArray> SqlServerStorage::avatar(qint64 id)
{
    // Gives nullopt both for an unknown account and for one without a photo.
    Statement s(connection(), QStringLiteral("SELECT avatar FROM accounts WHERE id = ? AND avatar IS NOT NULL"));
    s.run(id);
    if (!s.next())
        return std::nullopt;
    return s.at(0).toByteArray();
}

void SqlServerStorage::deleteAccount(qint64 id)
{
    QSqlDatabase db = connection();
    // Records, codes and sessions go before the account row, all in one transaction, so no
    // half-deleted account can remain.
    Transaction tx(db, !isPostgres());
    for (const char *table : {"records", "email_codes", "sessions"})
        Statement(db, QStringLiteral("DELETE FROM %1 WHERE account_id = ?").arg(QLatin1String(table))).run(id);
    Statement(db, QStringLiteral("DELETE FROM accounts WHERE id = ?")).run(id);
    tx.commit();
}

void SqlServerStorage::replaceCode(qint64 accountId, CodePurpose purpose, const QString &codeHash, qint64 expiresMs)
{
    // The upsert resets attempts to 0, so a new code gets the full count of wrong guesses.
    Statement(connection(),
              QStringLiteral("INSERT INTO email_codes (account_id, purpose, code_hash, expires_ms, attempts)"
                             " VALUES (?, ?, ?, ?, 0) ON CONFLICT (account_id, purpose) DO UPDATE SET"
                             " code_hash = excluded.code_hash, expires_ms = excluded.expires_ms, attempts = 0"))
        .run(accountId, purposeText(purpose), codeHash, expiresMs);
}

CodeCheck SqlServerStorage::consumeCode(qint64 accountId, CodePurpose purpose, const QString &guessHash, qint64 nowMs,
                                        int maxAttempts)
{
    QSqlDatabase db = connection();
    // Reading and updating must not interleave with another guess: PostgreSQL locks the row with
    // FOR UPDATE, SQLite holds the write lock from BEGIN IMMEDIATE.
    Transaction tx(db, !isPostgres());
    const QString purposeName = purposeText(purpose);
    Statement s(db, QStringLiteral("SELECT code_hash, expires_ms, attempts FROM email_codes"
                                   " WHERE account_id = ? AND purpose = ?")
                    + (isPostgres() ? QStringLiteral(" FOR UPDATE") : QString()));
    s.run(accountId, purposeName);
    // With no code row this returns before commit; the destructor's rollback then has nothing to
    // undo.
    if (!s.next())
        return CodeCheck::Missing;
    const QString stored = s.at(0).toString();
    const qint64 expires = s.at(1).toLongLong();
    const int attempts = s.at(2).toInt();
    const QString remove = QStringLiteral("DELETE FROM email_codes WHERE account_id = ? AND purpose = ?");
    CodeCheck result = CodeCheck::Wrong;
    // An expired code is deleted and reported as Missing, whatever the guess.
    if (expires <= nowMs) {
        Statement(db, remove).run(accountId, purposeName);
        result = CodeCheck::Missing;
    } else if (Secrets::equal(stored, guessHash)) {
        Statement(db, remove).run(accountId, purposeName);
        result = CodeCheck::Accepted;
    } else if (attempts + 1 >= maxAttempts) {
        Statement(db, remove).run(accountId, purposeName);
    } else {
        Statement(db, QStringLiteral("UPDATE email_codes SET attempts = attempts + 1 WHERE account_id = ? AND purpose = ?"))
            .run(accountId, purposeName);
    }
    tx.commit();
    return result;
}

// Takes the caller's connection so rotateSession can insert inside its own transaction;
// replaced_ms and successor_box start as NULL.
void SqlServerStorage::insertSession(QSqlDatabase &db, const NewSession &s)
{
    Statement(db, QStringLiteral("INSERT INTO sessions (account_id, family, access_hash, refresh_hash, access_expires_ms,"
                                 " refresh_expires_ms, device, device_name, created_ms) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"))
        .run(s.accountId, s.family, s.accessHash, s.refreshHash, s.accessExpiresMs, s.refreshExpiresMs,
             textOrEmpty(s.device), textOrEmpty(s.deviceName), s.createdMs);
}

void SqlServerStorage::createSession(const NewSession &session)
{
    QSqlDatabase db = connection();
    insertSession(db, session);
}

std::optional<qint64> SqlServerStorage::accountForAccessToken(const QString &accessHash, qint64 nowMs)
{
    // Strictly later: a token checked at exactly its expiry is refused, e.g. expiring at 1000 and
    // checked at 1000 gives nullopt.
    Statement s(connection(),
                QStringLiteral("SELECT account_id FROM sessions WHERE access_hash = ? AND access_expires_ms > ?"));
    s.run(accessHash, nowMs);
    if (!s.next())
        return std::nullopt;
    return s.at(0).toLongLong();
}

std::optional<RefreshRow> SqlServerStorage::sessionByRefreshHash(const QString &refreshHash)
{
    // Returns the row whether or not it has expired or been replaced; the caller decides from
    // refreshExpiresMs and replacedMs.
    Statement s(connection(), QStringLiteral("SELECT id, account_id, family, refresh_expires_ms, replaced_ms,"
                                             " successor_box FROM sessions WHERE refresh_hash = ?"));
    s.run(refreshHash);
    if (!s.next())
        return std::nullopt;
    RefreshRow r;
    r.id = s.at(0).toLongLong();
    r.accountId = s.at(1).toLongLong();
    r.family = s.at(2).toString();
    r.refreshExpiresMs = s.at(3).toLongLong();
    if (!s.at(4).isNull())
        r.replacedMs = s.at(4).toLongLong();
    // A row never replaced has a NULL box, read as an empty byte array.
    r.successorBox = s.at(5).toByteArray();
    return r;
}

bool SqlServerStorage::rotateSession(qint64 rowId, qint64 nowMs, const QByteArray &successorBox,
                                     const NewSession &successor)
{
    QSqlDatabase db = connection();
    Transaction tx(db, !isPostgres());
    // The IS NULL condition makes the mark a compare-and-set: of two concurrent rotations of one
    // row, only one affects a row.
    Statement mark(db, QStringLiteral("UPDATE sessions SET replaced_ms = ?, successor_box = ?"
                                      " WHERE id = ? AND replaced_ms IS NULL"));
    mark.run(nowMs, successorBox, rowId);
    // Returning here leaves the transaction uncommitted, so the destructor rolls it back and
    // nothing is written.
    if (mark.affected() != 1)
        return false;
    insertSession(db, successor);
    tx.commit();
    return true;
}

void SqlServerStorage::endSessionFamily(const QString &family)
{
    // Deletes every row of the family, replaced rows included.
    Statement(connection(), QStringLiteral("DELETE FROM sessions WHERE family = ?")).run(family);
}

void SqlServerStorage::endAllSessions(qint64 accountId)
{
    Statement(connection(), QStringLiteral("DELETE FROM sessions WHERE account_id = ?")).run(accountId);
}

QSet<QString> SqlServerStorage::walletIdsOf(qint64 accountId)
{
    // No filter on `deleted`, so a deleted wallet's id still counts.
    Statement s(connection(), QStringLiteral("SELECT record_id FROM records WHERE account_id = ? AND kind = 'wallet'"));
    s.run(accountId);
    QSet<QString> ids;
    while (s.next())
        ids.insert(s.at(0).toString());
    return ids;
}

QSet<QString> SqlServerStorage::walletIdsOfOthers(qint64 accountId, const QSet<QString> &walletIds)
{
    QSet<QString> foreign;
    // One prepared statement, run once per id; its kind = 'wallet' condition matches the partial
    // index records_wallet_ids.
    Statement s(connection(), QStringLiteral("SELECT 1 FROM records WHERE kind = 'wallet' AND record_id = ?"
                                             " AND account_id <> ? LIMIT 1"));
    for (const QString &id : walletIds) {
        s.run(id, accountId);
        if (s.next())
            foreign.insert(id);
    }
    return foreign;
}

int SqlServerStorage::applyPush(qint64 accountId, const QList<StoredRecord> &records)
{
    // An empty push writes nothing and opens no transaction.
    if (records.isEmpty())
        return 0;
    QSqlDatabase db = connection();
    // On SQLite the write lock from BEGIN IMMEDIATE plays the part that FOR UPDATE plays below on
    // PostgreSQL.
    Transaction tx(db, !isPostgres());
    // The counter row stays locked until commit, so the numbers of one account become visible
    // in order and a reader's cursor never passes a change that commits later.
    Statement counter(db, QStringLiteral("SELECT change_seq FROM accounts WHERE id = ?")
                              + (isPostgres() ? QStringLiteral(" FOR UPDATE") : QString()));
    counter.run(accountId);
    // An unknown account stores nothing; the transaction is rolled back.
    if (!counter.next())
        return 0;
    qint64 seq = counter.at(0).toLongLong();
    Statement stored(db, QStringLiteral("SELECT updated_us, body FROM records WHERE account_id = ? AND kind = ? AND record_id = ?"));
    Statement upsert(db, QStringLiteral("INSERT INTO records (account_id, kind, record_id, updated_us, deleted, wallet_id,"
                                        " body, seq) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"
                                        " ON CONFLICT (account_id, kind, record_id) DO UPDATE SET"
                                        " updated_us = excluded.updated_us, deleted = excluded.deleted,"
                                        " wallet_id = excluded.wallet_id, body = excluded.body, seq = excluded.seq"));
    int written = 0;
    for (const StoredRecord &r : records) {
        stored.run(accountId, r.kind, r.recordId);
        if (stored.next()) {
            // Last writer wins; two devices that stamped the same millisecond are settled by the
            // greater text, as the app settles them, so every side keeps the same version.
            const qint64 storedUs = stored.at(0).toLongLong();
            // E.g. stored at 100 µs with body "b": an incoming 99, or 100 with "a" or "b", is
            // skipped; 100 with "c" or anything at 101 is stored.
            if (r.updatedUs < storedUs || (r.updatedUs == storedUs && r.body <= stored.at(1).toString()))
                continue;
        }
        // Each stored record takes the next number: with change_seq 7 and three records written,
        // they get 8, 9 and 10 and the counter becomes 10.
        upsert.run(accountId, r.kind, r.recordId, r.updatedUs, r.deleted ? 1 : 0, textOrEmpty(r.walletId), r.body, ++seq);
        ++written;
    }
    if (written > 0)
        Statement(db, QStringLiteral("UPDATE accounts SET change_seq = ? WHERE id = ?")).run(seq, accountId);
    tx.commit();
    return written;
}

RecordPage SqlServerStorage::changesSince(qint64 accountId, qint64 since, int limit)
{
    Statement s(connection(), QStringLiteral("SELECT kind, record_id, updated_us, deleted, wallet_id, body, seq"
                                             " FROM records WHERE account_id = ? AND seq > ? ORDER BY seq LIMIT ?"));
    // One row past the limit is fetched to learn whether more follow, without a count query.
    s.run(accountId, since, limit + 1);
    RecordPage page;
    // With no rows the cursor stays at `since`, so the caller asks from the same point next time.
    page.cursor = since;
    while (s.next()) {
        // E.g. limit 2 with rows at seq 5, 6 and 7: 5 and 6 are returned, the cursor is 6 and
        // hasMore is true.
        if (page.records.size() == limit) {
            page.hasMore = true;
            break;
        }
        StoredRecord r;
        r.kind = s.at(0).toString();
        r.recordId = s.at(1).toString();
        r.updatedUs = s.at(2).toLongLong();
        r.deleted = s.at(3).toInt() != 0;
        r.walletId = s.at(4).toString();
        r.body = s.at(5).toString();
        page.cursor = s.at(6).toLongLong();
        page.records.append(std::move(r));
    }
    return page;
}

void SqlServerStorage::enqueueMail(const QString &to, const QString &subject, const QString &text, qint64 nowMs,
                                   qint64 expiresMs)
{
    // next_attempt_ms is set to now, so the mail is due at once; attempts starts at 0 from the
    // column default.
    Statement(connection(), QStringLiteral("INSERT INTO mail_outbox (recipient, subject, body, created_ms,"
                                           " next_attempt_ms, expires_ms) VALUES (?, ?, ?, ?, ?, ?)"))
        .run(to, subject, text, nowMs, nowMs, expiresMs);
}

QList<OutboxMail> SqlServerStorage::claimDueMail(qint64 nowMs, qint64 claimedUntilMs, int limit)
{
    QSqlDatabase db = connection();
    // Expired mails are never claimed, and the mails due longest come first.
    Statement due(db, QStringLiteral("SELECT id, next_attempt_ms FROM mail_outbox WHERE next_attempt_ms <= ?"
                                     " AND expires_ms > ? ORDER BY next_attempt_ms LIMIT ?"));
    due.run(nowMs, nowMs, limit);
    QList<std::pair<qint64, qint64>> candidates;
    while (due.next())
        candidates.append({due.at(0).toLongLong(), due.at(1).toLongLong()});
    QList<OutboxMail> claimed;
    // Each claim only succeeds if no other sender moved the row since it was read.
    Statement claim(db, QStringLiteral("UPDATE mail_outbox SET next_attempt_ms = ?, attempts = attempts + 1"
                                       " WHERE id = ? AND next_attempt_ms = ?"
                                       " RETURNING recipient, subject, body, attempts"));
    for (const auto &[id, seen] : std::as_const(candidates)) {
        // Moving next_attempt_ms to `claimedUntilMs` hides the mail from other senders' due query
        // until then; if this sender never finishes it, the mail becomes due again at that time.
        claim.run(claimedUntilMs, id, seen);
        // No row back means another sender moved it first, so it is skipped.
        if (!claim.next())
            continue;
        // `attempts` from RETURNING already includes this claim.
        claimed.append({id, claim.at(0).toString(), claim.at(1).toString(), claim.at(2).toString(), claim.at(3).toInt()});
    }
    return claimed;
}

void SqlServerStorage::deferMail(qint64 id, qint64 nextAttemptMs)
{
    Statement(connection(), QStringLiteral("UPDATE mail_outbox SET next_attempt_ms = ? WHERE id = ?")).run(nextAttemptMs, id);
}

void SqlServerStorage::removeMail(qint64 id)
{
    Statement(connection(), QStringLiteral("DELETE FROM mail_outbox WHERE id = ?")).run(id);
}

int SqlServerStorage::dropExpiredMail(qint64 nowMs)
{
    Statement s(connection(), QStringLiteral("DELETE FROM mail_outbox WHERE expires_ms <= ?"));
    s.run(nowMs);
    // numRowsAffected can be -1 when the driver cannot tell; that is reported as 0.
    return qMax(0, s.affected());
}

std::optional<qint64> SqlServerStorage::nextMailDue()
{
    // Includes claimed mails, due at their claim's end, and expired ones; an empty table gives
    // NULL and so nullopt.
    Statement s(connection(), QStringLiteral("SELECT MIN(next_attempt_ms) FROM mail_outbox"));
    s.run();
    if (!s.next() || s.at(0).isNull())
        return std::nullopt;
    return s.at(0).toLongLong();
}
