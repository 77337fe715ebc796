// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLatin1StringView>
#include <QString>

#include <vector>

// Writes compact JSON text with keys in the order they are given. Records are
// written this way so their stored and exchanged form keeps its documented key
// order, and because a 100,000-record ledger serialises much faster than through
// QJsonDocument.
class JsonWriter
{
public:
    JsonWriter() = default;

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    void key(QLatin1StringView name);

    void value(QStringView text);
    void value(QLatin1StringView text);
    void value(qint64 number);
    void value(int number) { value(qint64(number)); }
    void value(bool flag);
    void null();

    // Inserts already-encoded JSON as one value.
    void raw(QStringView json);

    [[nodiscard]] const QString &text() const { return m_out; }
    [[nodiscard]] QString take() { return std::move(m_out); }
    void reserve(qsizetype chars) { m_out.reserve(chars); }

private:
    void beforeValue();
    void appendEscaped(QStringView text);

    QString m_out;
    // Per open container: whether it already holds an element.
    std::vector<bool> m_hasElement;
    bool m_afterKey = false;
};
