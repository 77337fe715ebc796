// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exporter/save_dialog.h"

// Answers every question with a fixed path (or cancels) and remembers what it was asked.
class FakeSaveDialog final : public SaveDialog
{
public:
    explicit FakeSaveDialog(std::optional<QString> answer = std::nullopt) : m_answer(std::move(answer)) {}

    QCoro::Task<std::optional<QString>> askSaveLocation(FileType type, QString suggestedName) override
    {
        ++asked;
        lastType = std::move(type);
        lastSuggestedName = std::move(suggestedName);
        // A copy: QCoro 0.8 moves from an lvalue handed to co_return, which would empty the member.
        co_return std::optional<QString>(m_answer);
    }

    int asked = 0;
    FileType lastType;
    QString lastSuggestedName;

private:
    std::optional<QString> m_answer;
};
