// SPDX-License-Identifier: GPL-3.0-or-later
#include "json/json_writer.h"

// A value right after a key gets no comma. Otherwise every element after the first in the open
// container is preceded by one. At the top level, with no container open, nothing is added.
void JsonWriter::beforeValue()
{
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (!m_hasElement.empty()) {
        if (m_hasElement.back())
            m_out.append(u',');
        m_hasElement.back() = true;
    }
}

void JsonWriter::beginObject()
{
    beforeValue();
    m_out.append(u'{');
    m_hasElement.push_back(false);
}

// Pops the flag pushed by beginObject, so begin and end calls must pair.
void JsonWriter::endObject()
{
    m_hasElement.pop_back();
    m_out.append(u'}');
}

void JsonWriter::beginArray()
{
    beforeValue();
    m_out.append(u'[');
    m_hasElement.push_back(false);
}

void JsonWriter::endArray()
{
    m_hasElement.pop_back();
    m_out.append(u']');
}

// The name is written as given, without escaping. m_afterKey makes the following value skip the
// comma.
void JsonWriter::key(QLatin1StringView name)
{
    beforeValue();
    m_out.append(u'"');
    m_out.append(name);
    m_out.append(u"\":");
    m_afterKey = true;
}

void JsonWriter::value(QStringView text)
{
    beforeValue();
    appendEscaped(text);
}

void JsonWriter::value(QLatin1StringView text)
{
    // Converts to QString so that the QStringView overload does the escaping.
    value(QString(text));
}

void JsonWriter::value(qint64 number)
{
    beforeValue();
    m_out.append(QString::number(number));
}

void JsonWriter::value(bool flag)
{
    beforeValue();
    m_out.append(flag ? u"true" : u"false");
}

void JsonWriter::null()
{
    beforeValue();
    m_out.append(u"null");
}

// The text is appended as it is, with no check that it is valid JSON.
void JsonWriter::raw(QStringView json)
{
    beforeValue();
    m_out.append(json);
}

void JsonWriter::appendEscaped(QStringView text)
{
    static constexpr char16_t kHex[] = u"0123456789abcdef";
    m_out.append(u'"');
    qsizetype plainFrom = 0;
    const auto flushPlain = [&](qsizetype upTo) {
        if (upTo > plainFrom)
            m_out.append(text.mid(plainFrom, upTo - plainFrom));
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= 0x20 && c != u'"' && c != u'\\')
            continue;
        flushPlain(i);
        plainFrom = i + 1;
        switch (c) {
        case u'"':
            m_out.append(u"\\\"");
            break;
        case u'\\':
            m_out.append(u"\\\\");
            break;
        case u'\n':
            m_out.append(u"\\n");
            break;
        case u'\r':
            m_out.append(u"\\r");
            break;
        case u'\t':
            m_out.append(u"\\t");
            break;
        case u'\b':
            m_out.append(u"\\b");
            break;
        case u'\f':
            m_out.append(u"\\f");
            break;
        default: {
            const char16_t esc[] = {u'\\', u'u', u'0', u'0', kHex[(c >> 4) & 0xF], kHex[c & 0xF]};
            m_out.append(QStringView(esc, 6));
        }
        }
    }
    flushPlain(text.size());
    m_out.append(u'"');
}
