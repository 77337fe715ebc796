// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exporter/export_messages.h"

#include <QStringList>

// Keeps every message as "kind: text", in the order shown.
class FakeExportMessages final : public ExportMessages
{
public:
    void information(const QString &text) override { shown.append(QStringLiteral("information: ") + text); }
    void success(const QString &text) override { shown.append(QStringLiteral("success: ") + text); }
    void error(const QString &text) override { shown.append(QStringLiteral("error: ") + text); }

    QStringList shown;
};
