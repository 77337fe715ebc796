// SPDX-License-Identifier: GPL-3.0-or-later
#include "receipts/receipts.h"

#include "records/record_checks.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

const QString kSubFolder = QStringLiteral("receipts");
// Each receipt file is named by its id plus this suffix, and init strips it again to get the id
// back: "abc.receipt" lists as "abc".
const QString kSuffix = QStringLiteral(".receipt");

// Failures are only logged; callers see just a false or empty result.
void logUnavailable(const QString &error)
{
    qWarning().noquote() << QStringLiteral("Receipts: unavailable: ") + error;
}

} // namespace

Receipts::Receipts(const QString &baseFolder, QObject *parent) : QObject(parent), m_base(baseFolder) {}

bool Receipts::isSafeId(QStringView id)
{
    return RecordChecks::isSafeId(id);
}

bool Receipts::init()
{
    // m_folder is set only after the folder exists and is readable, so a non-empty value means an
    // earlier call fully succeeded and an empty one means every call tries again.
    if (!m_folder.isEmpty())
        return true;
    if (m_base.isEmpty()) {
        logUnavailable(QStringLiteral("no application data folder"));
        return false;
    }
    const QString folder = QDir(m_base).filePath(kSubFolder);
    if (!QDir().mkpath(folder)) {
        logUnavailable(QStringLiteral("cannot create %1").arg(QDir::toNativeSeparators(folder)));
        return false;
    }
    QDir dir(folder);
    if (!dir.isReadable()) {
        logUnavailable(QStringLiteral("cannot read %1").arg(QDir::toNativeSeparators(folder)));
        return false;
    }

    m_folder = folder;
    // The listing is rebuilt from scratch each time the folder becomes available, so ids left from
    // an earlier failed attempt cannot stay behind.
    m_ids.clear();
    // Hidden files are listed too, so ids starting with a dot are not missed; symbolic links are
    // skipped.
    const QStringList names = dir.entryList({QLatin1Char('*') + kSuffix}, QDir::Files | QDir::NoSymLinks | QDir::Hidden);
    for (const QString &name : names) {
        const QString id = name.chopped(kSuffix.size());
        // A stray file whose name could never have been written here is not a receipt.
        if (isSafeId(id))
            m_ids.insert(id);
    }
    // Emitted after every successful listing, even when no receipt was found.
    Q_EMIT changed();
    return true;
}

QString Receipts::filePath(const QString &id) const
{
    return QDir(m_folder).filePath(id + kSuffix);
}

std::optional<QByteArray> Receipts::read(const QString &id)
{
    // Only ids in the listing are read, so a file put in the folder by another program after init
    // returns nothing.
    if (!isSafeId(id) || !init() || !m_ids.contains(id))
        return std::nullopt;
    QFile file(filePath(id));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

bool Receipts::save(const QString &id, const QByteArray &bytes)
{
    // An empty image is refused rather than written as an empty file.
    if (!isSafeId(id) || bytes.isEmpty() || !init())
        return false;
    QSaveFile file(filePath(id));
    // commit() syncs the data to disk before it replaces the old file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return false;
    // The id is listed only after commit() has replaced the file, so a failed write leaves the
    // listing as it was.
    m_ids.insert(id);
    Q_EMIT changed();
    return true;
}

bool Receipts::remove(const QString &id)
{
    if (!isSafeId(id))
        return true; // no file can exist under such an id
    if (!init())
        return false;
    QFile file(filePath(id));
    // A missing file still counts as success, and the id is then dropped from the listing below.
    if (file.exists() && !file.remove()) {
        // Dropping it from the list would hide a file that is still on disk until the next start.
        logUnavailable(QStringLiteral("cannot delete %1: %2").arg(id, file.errorString()));
        return false;
    }
    if (m_ids.remove(id))
        Q_EMIT changed();
    return true;
}

void Receipts::prune(const QSet<QString> &keepIds)
{
    if (!init())
        return;
    // Copied because remove() takes ids out of m_ids while the loop runs; an id whose file could
    // not be deleted stays listed.
    const QSet<QString> current = m_ids;
    for (const QString &id : current) {
        if (!keepIds.contains(id))
            remove(id);
    }
}
