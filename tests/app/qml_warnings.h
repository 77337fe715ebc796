// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Collects the warnings Qt reports while it lives (import failures, binding and polish loops
// are only warnings), and passes them on as before.
class QmlWarnings
{
public:
    QmlWarnings() : m_previous(qInstallMessageHandler(&QmlWarnings::handle))
    {
        s_lines.clear();
        s_forward = m_previous;
    }
    ~QmlWarnings() { qInstallMessageHandler(m_previous); }
    QmlWarnings(const QmlWarnings &) = delete;
    QmlWarnings &operator=(const QmlWarnings &) = delete;

    [[nodiscard]] QStringList lines() const { return s_lines; }
    // The lines that hold `text`.
    [[nodiscard]] QStringList matching(const QString &text) const { return s_lines.filter(text); }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type != QtDebugMsg && type != QtInfoMsg)
            s_lines << message;
        if (s_forward)
            s_forward(type, context, message);
    }

    static inline QStringList s_lines;
    static inline QtMessageHandler s_forward = nullptr;
    QtMessageHandler m_previous;
};
