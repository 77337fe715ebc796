// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "overview_prefs/glance_tile.h"

#include <QList>
#include <QObject>

class PreferenceStore;

// Which dashboard glance tiles the user hid.
class GlancePrefs : public QObject
{
    Q_OBJECT

public:
    // `prefs` may be null: choices then last only as long as this object.
    explicit GlancePrefs(PreferenceStore *prefs, QObject *parent = nullptr);

    // Reads the stored choice; a missing one keeps the default (only "yesterday" hidden).
    void init();

    // The visible tiles in tile order.
    [[nodiscard]] QList<GlanceTile> shown() const;
    [[nodiscard]] bool isShown(GlanceTile tile) const;
    // Returns whether anything changed.
    bool setShown(GlanceTile tile, bool shown);

Q_SIGNALS:
    void changed();

private:
    void load();

    PreferenceStore *m_prefs;
    QList<GlanceTile> m_hidden{GlanceTile::yesterday};
    bool m_loaded = false;
};
