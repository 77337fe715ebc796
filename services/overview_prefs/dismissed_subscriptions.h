// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QSet>
#include <QString>

class PreferenceStore;

// The detected subscriptions the user said are not subscriptions, by their key.
class DismissedSubscriptions : public QObject
{
    Q_OBJECT

public:
    // `prefs` may be null: dismissals then last only as long as this object.
    explicit DismissedSubscriptions(PreferenceStore *prefs, QObject *parent = nullptr);

    // Adds the stored keys to the set.
    void init();

    [[nodiscard]] const QSet<QString> &keys() const { return m_keys; }
    // Both return whether the set changed; an empty key is refused.
    bool dismiss(const QString &key);
    bool restore(const QString &key);

Q_SIGNALS:
    void changed();

private:
    void load();
    void store();

    PreferenceStore *m_prefs;
    QSet<QString> m_keys;
    bool m_loaded = false;
};
