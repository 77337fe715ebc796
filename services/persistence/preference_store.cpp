// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/preference_store.h"

namespace {
// Yields a value only when the key exists and holds exactly type T; nothing is converted, so an
// integer stored under a key read through text() gives none.
template<typename T>
std::optional<T> as(const std::optional<PreferenceValue> &v)
{
    if (v && std::holds_alternative<T>(*v))
        return std::get<T>(*v);
    return std::nullopt;
}
} // namespace

std::optional<QString> PreferenceStore::text(const QString &key) const { return as<QString>(value(key)); }
std::optional<bool> PreferenceStore::boolean(const QString &key) const { return as<bool>(value(key)); }
std::optional<qint64> PreferenceStore::integer(const QString &key) const { return as<qint64>(value(key)); }
// Like the reads above, this gives none for a key that holds anything but a text list.
std::optional<QStringList> PreferenceStore::textList(const QString &key) const
{
    return as<QStringList>(value(key));
}
