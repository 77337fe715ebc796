// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// The photos of receipts, one file per transaction in the "receipts" folder of the data folder.
//
// Every operation is synchronous: receipts are a few hundred kilobytes at most, read and
// written whole, so a worker would cost more than it saves.
class Receipts : public QObject
{
    Q_OBJECT

public:
    // `baseFolder` is the application's data folder; empty when the platform has none.
    explicit Receipts(const QString &baseFolder, QObject *parent = nullptr);

    // Finds or creates the folder and lists the receipts in it. Does nothing once it has
    // succeeded; after a failure, the next call (or any file operation) tries again.
    bool init();

    // The receipt folder; empty while it is unavailable.
    [[nodiscard]] QString folder() const { return m_folder; }
    [[nodiscard]] const QSet<QString> &ids() const { return m_ids; }
    // Answers from the listing alone, without touching the disk.
    [[nodiscard]] bool has(const QString &id) const { return m_ids.contains(id); }

    [[nodiscard]] std::optional<QByteArray> read(const QString &id);
    // Replaces the receipt as a whole: a failed write leaves the previous file untouched.
    // Refuses ids that cannot name a file and empty images.
    bool save(const QString &id, const QByteArray &bytes);
    // False only when a receipt file is there and could not be deleted; it then stays listed.
    bool remove(const QString &id);
    // Removes every receipt whose id is not kept.
    void prune(const QSet<QString> &keepIds);

    // Ids of 1 to 64 letters, digits, '_' or '-': the only ones that ever reach the file system.
    [[nodiscard]] static bool isSafeId(QStringView id);

Q_SIGNALS:
    void changed();

private:
    [[nodiscard]] QString filePath(const QString &id) const;

    QString m_base;
    QString m_folder;
    QSet<QString> m_ids;
};
