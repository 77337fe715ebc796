// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// The text of a statement file, or why it has none.
struct StatementText
{
    QString text{};
    QString error{}; // empty when `text` holds the file

    // Decodes UTF-8 with or without its mark, UTF-16 (by its mark, or by the zero bytes
    // of ASCII text without one) and otherwise Windows-1252, which is also how
    // ISO-8859-1 files read. An empty file and binary data (a PDF or spreadsheet given
    // another name) are refused.
    [[nodiscard]] static StatementText decode(const QByteArray &bytes);
};
