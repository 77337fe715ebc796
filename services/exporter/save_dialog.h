// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <qcorotask.h>

#include <optional>

// Asks the user where to save a file: the platform's save dialog on the desktop, a fixed
// answer on the command line and in tests.
class SaveDialog
{
public:
    // One group of accepted files, e.g. "CSV" with the extension "csv".
    struct FileType
    {
        QString label;
        QStringList extensions;
    };

    virtual ~SaveDialog() = default;

    // The chosen path, or none when the user cancels. An implementation that keeps its
    // answer in a member co_returns a copy of it: QCoro 0.8 moves from an lvalue operand.
    [[nodiscard]] virtual QCoro::Task<std::optional<QString>> askSaveLocation(FileType type,
                                                                              QString suggestedName) = 0;
};
