// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Where an export reports its outcome to the user: toasts in the app, lines on the command line.
class ExportMessages
{
public:
    virtual ~ExportMessages() = default;

    virtual void information(const QString &text) = 0;
    virtual void success(const QString &text) = 0;
    virtual void error(const QString &text) = 0;
};
