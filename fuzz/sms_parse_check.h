// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "categories/categories.h"
#include "money/currencies.h"
#include "sms/sms_parser.h"

#include <QByteArray>
#include <QString>

#include <cstring>

// Parses arbitrary bytes as the parser may meet them (UTF-8 text, and UTF-16 text that
// may hold lone surrogates) and tells whether every result keeps the parser's promises.
// Shared by the fuzz target and the test that replays its corpus.
namespace SmsParseCheck {

inline bool keepsPromises(const QList<ParsedSms> &all)
{
    for (const ParsedSms &p : all) {
        if (p.raw.isEmpty() || p.amountMinor <= 0 || (p.currency && !Currencies::isSupported(*p.currency))
            || Categories::byId(p.categoryId).id != p.categoryId || p.merchant.size() > 60
            || (p.date && !p.date->isValid()))
            return false;
    }
    return true;
}

inline bool holdsUp(const QByteArray &bytes)
{
    if (!keepsPromises(SmsParser::parseAll(QString::fromUtf8(bytes))))
        return false;
    QString utf16(bytes.size() / 2, Qt::Uninitialized);
    std::memcpy(utf16.data(), bytes.constData(), size_t(utf16.size()) * 2);
    return keepsPromises(SmsParser::parseAll(utf16));
}

} // namespace SmsParseCheck
