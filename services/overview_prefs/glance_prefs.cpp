// SPDX-License-Identifier: GPL-3.0-or-later
#include "overview_prefs/glance_prefs.h"

#include "persistence/preference_store.h"

namespace {
const QString kHiddenKey = QStringLiteral("kovani.glance.hidden");
}

GlancePrefs::GlancePrefs(PreferenceStore *prefs, QObject *parent) : QObject(parent), m_prefs(prefs) {}

void GlancePrefs::init()
{
    load();
}

void GlancePrefs::load()
{
    m_loaded = true;
    // Without a store nothing is read, m_hidden keeps its contents and no signal is sent.
    if (!m_prefs)
        return;
    const std::optional<QStringList> stored = m_prefs->textList(kHiddenKey);
    // When nothing is stored, the defaults stay and changed() is not emitted.
    if (!stored)
        return;
    QList<GlanceTile> hidden;
    for (const GlanceTile tile : GlanceTiles::all) {
        // Names this version does not know (from a newer one) are skipped, not kept.
        if (stored->contains(GlanceTiles::name(tile)))
            hidden.append(tile);
    }
    m_hidden = hidden;
    // changed() is emitted whenever a stored list was read, even if it matches the current one.
    Q_EMIT changed();
}

QList<GlanceTile> GlancePrefs::shown() const
{
    QList<GlanceTile> tiles;
    for (const GlanceTile tile : GlanceTiles::all) {
        if (!m_hidden.contains(tile))
            tiles.append(tile);
    }
    return tiles;
}

bool GlancePrefs::isShown(GlanceTile tile) const
{
    return !m_hidden.contains(tile);
}

bool GlancePrefs::setShown(GlanceTile tile, bool shown)
{
    // A change made before init() would otherwise overwrite the stored choice with the default.
    if (!m_loaded)
        load();
    // Asking for the current state returns false and writes nothing.
    if (shown == isShown(tile))
        return false;
    QList<GlanceTile> hidden;
    // The list is rebuilt in GlanceTiles::all order with only `tile` switched, so the same set is
    // always stored in the same order.
    for (const GlanceTile t : GlanceTiles::all) {
        if (t == tile ? !shown : m_hidden.contains(t))
            hidden.append(t);
    }
    m_hidden = hidden;
    // Without a store, the choice lasts only as long as this object.
    if (m_prefs) {
        QStringList names;
        for (const GlanceTile t : std::as_const(m_hidden))
            names.append(GlanceTiles::name(t));
        PreferenceBatch batch;
        batch.set(kHiddenKey, names);
        m_prefs->commit(std::move(batch));
    }
    Q_EMIT changed();
    return true;
}
