// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <variant>

// A value kept under a preference key: text, boolean, integer or list of texts.
using PreferenceValue = std::variant<QString, bool, qint64, QStringList>;

// Besides keys, the store keeps lists of records as rows, one row per record: the record's
// JSON text (UTF-8) at a position that gives the list its order. A list's positions grow as
// records are added and are never given out twice, so a record keeps its row, and its
// place, when it changes. A commit writes only the rows that changed.
//
// Visits the rows of one list in position order.
using RowVisitor = std::function<void(qint64 position, QByteArrayView text)>;

// A row taken out of its list because it could not be read as a record, with its text and why.
// Position 0 stands for a whole list text of an older format that could not be split into records.
struct AsideRow
{
    QString list;
    qint64 position = 0;
    QByteArray text;
    QString reason;
};

// The writes of one commit: keys set or removed, rows set, removed or set aside, lists
// emptied. Applied all or nothing; row writes apply in order, except that rows set aside
// leave their list before anything else happens.
class PreferenceBatch
{
public:
    struct Write
    {
        QString key;
        std::optional<PreferenceValue> value; // none removes the key
    };
    struct RowWrite
    {
        enum class Kind { set, remove, clear, setAside };
        Kind kind = Kind::set;
        QString list;
        qint64 position = 0;
        QByteArray text; // the record for set
        QString reason;  // for setAside
    };

    void set(const QString &key, PreferenceValue value) { m_writes.append({key, std::move(value)}); }
    void remove(const QString &key) { m_writes.append({key, std::nullopt}); }
    void setRow(const QString &list, qint64 position, QByteArray text)
    {
        m_rows.append({RowWrite::Kind::set, list, position, std::move(text), {}});
    }
    void removeRow(const QString &list, qint64 position) { m_rows.append({RowWrite::Kind::remove, list, position, {}, {}}); }
    // Removes every row of the list.
    void clearRows(const QString &list) { m_rows.append({RowWrite::Kind::clear, list, 0, {}, {}}); }
    // Moves a stored row out of its list into the rows kept aside.
    void setRowAside(const QString &list, qint64 position, const QString &reason)
    {
        m_rows.append({RowWrite::Kind::setAside, list, position, {}, reason});
    }

    [[nodiscard]] const QList<Write> &writes() const { return m_writes; }
    [[nodiscard]] const QList<RowWrite> &rowWrites() const { return m_rows; }
    [[nodiscard]] bool isEmpty() const { return m_writes.isEmpty() && m_rows.isEmpty(); }

private:
    QList<Write> m_writes;
    QList<RowWrite> m_rows;
};

// Builds a commit's batch. For a durable store it runs on the writer thread, so it
// may only capture immutable snapshots (implicitly shared lists are fine).
using PreferenceBatchBuilder = std::function<PreferenceBatch()>;

// The key-value store that every local setting and the ledger itself live in.
// Commits are applied whole and in the order they were made.
class PreferenceStore : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString saveError READ saveError NOTIFY saveErrorChanged)

public:
    explicit PreferenceStore(QObject *parent = nullptr) : QObject(parent) {}

    // The value stored under `key`, including every commit made so far.
    [[nodiscard]] virtual std::optional<PreferenceValue> value(const QString &key) const = 0;

    // Calls `visit` on the calling thread for every row of `list`, in position order, as
    // every commit made so far left it. Meant for loading, not to run beside commits made
    // from another thread. False, with `error` set, when the rows could not be read.
    [[nodiscard]] virtual bool readRows(const QString &list, const RowVisitor &visit, QString *error) const = 0;
    // Every row set aside so far, oldest first.
    [[nodiscard]] virtual QList<AsideRow> rowsSetAside() const = 0;

    // Hands one commit to the store; returns at once. The builder runs exactly once.
    virtual void commit(PreferenceBatchBuilder build) = 0;
    void commit(PreferenceBatch batch)
    {
        commit([b = std::move(batch)] { return b; });
    }

    // Waits until every commit handed over so far is stored (or has failed).
    // True when nothing is left unsaved.
    virtual bool flush() = 0;

    // Why the latest commits are not yet stored on this device; empty when all is saved.
    [[nodiscard]] QString saveError() const { return m_saveError; }

    // Typed reads; none when the key is missing or holds another kind of value.
    [[nodiscard]] std::optional<QString> text(const QString &key) const;
    [[nodiscard]] std::optional<bool> boolean(const QString &key) const;
    [[nodiscard]] std::optional<qint64> integer(const QString &key) const;
    [[nodiscard]] std::optional<QStringList> textList(const QString &key) const;

Q_SIGNALS:
    void saveErrorChanged();

protected:
    void setSaveError(const QString &error)
    {
        if (error == m_saveError)
            return;
        m_saveError = error;
        Q_EMIT saveErrorChanged();
    }

private:
    QString m_saveError;
};
