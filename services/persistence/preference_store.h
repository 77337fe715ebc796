// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <variant>

// A value kept under a preference key: text, boolean, integer or list of texts.
using PreferenceValue = std::variant<QString, bool, qint64, QStringList>;

// The writes of one commit: each key set to a value or removed. Applied all or nothing.
class PreferenceBatch
{
public:
    struct Write
    {
        QString key;
        std::optional<PreferenceValue> value; // none removes the key
    };

    void set(const QString &key, PreferenceValue value) { m_writes.append({key, std::move(value)}); }
    void remove(const QString &key) { m_writes.append({key, std::nullopt}); }
    [[nodiscard]] const QList<Write> &writes() const { return m_writes; }
    [[nodiscard]] bool isEmpty() const { return m_writes.isEmpty(); }

private:
    QList<Write> m_writes;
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
